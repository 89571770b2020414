#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/Pool.h"

namespace Orvane::Kelporia {

class GridRow;

// A vertical grid of equal cells in rows of a fixed column count that keeps only the rows in
// view (plus one) alive: rows come from one shared pool and are moved from one end to the
// other as they scroll out, cells come from the view's own pool. A drag goes on with inertia
// and the ends of the list pull back like a rubber band. The view's object carries the image
// that masks its rows.
class VerticalGridScrollView final : public Engine::Behaviour,
                                     public Engine::IPointerDownHandler,
                                     public Engine::IPointerUpHandler,
                                     public Engine::IDragHandler {
public:
    class GridScrollViewException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* GRID_ROW_POOL_NAME = "grid_row";

    const char* TypeName() const override { return "VerticalGridScrollView"; }
    static void Reflect(Engine::TypeBuilder<VerticalGridScrollView>& t);

    // Throws GridScrollViewException when the cell template is no grid item or its pool is taken.
    void Awake() override;
    void Update() override;

    // Lays out rows for `itemsAmount` cells with `firstItem` in view. Throws
    // GridScrollViewException when the view has no cell pool.
    void InitGrid(int itemsAmount, int firstItem);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    // Moves every row by `dy` canvas units, resisted past the ends; recycles one row at most.
    void MoveRows(float dy);

    Pool* ItemsPool() const { return itemsPool.get(); }
    const std::string& GridItemPoolName() const { return gridItemPoolName; }
    int ItemsAmount() const { return itemsAmount; }
    int RowsAmount() const { return rowsAmount; }
    int VisibleRowsAmount() const { return visibleRowsAmount; }
    float GridViewHeight() const { return gridViewHeight; }
    float ChildHeight() const { return childHeight; }
    bool IsDragging() const { return isDragging; }
    float LastDragDelta() const { return lastDragDelta; }
    // Top to bottom.
    const std::vector<Engine::Handle<GridRow>>& Rows() const { return rows; }

    // The one row pool of every view, made by the first view.
    static inline std::shared_ptr<Pool> gridRowPool;

    Engine::Vector2 childSize{200.0f, 200.0f};  ///< one cell, canvas units
    Engine::Vector2 spacings{20.0f, 20.0f};     ///< x between cells, y between rows
    int columnsAmount = 4;                      ///< cells a row, >= 1
    ObjectTemplate gridItem;                    ///< cell template; its root carries a GridItem
    int initialItemsAmount = 20;                ///< cells the pool makes up front, >= 0
    float rubberLength = 200.0f;                ///< how far an end may be pulled, canvas units
    float rubberPower = 50.0f;                  ///< the pull back at full stretch, units a frame
    float inertion = 0.2f;                      ///< weight of the newest drag step, 0..1

private:
    void ClearGrid();
    float ViewHeight() const;
    static void EnsureRowPool();
    bool TemplateIsGridItem() const;

    std::string gridItemPoolName;
    std::shared_ptr<Pool> itemsPool;
    int rowsAmount = 0;
    int itemsAmount = 0;
    int visibleRowsAmount = 0;
    float gridViewHeight = 0.0f;
    float childHeight = 0.0f;
    bool isDragging = false;
    float lastDragDelta = 0.0f;
    std::vector<Engine::Handle<GridRow>> rows;
};

}  // namespace Orvane::Kelporia
