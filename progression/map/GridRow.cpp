/*
 * Lays out one row of a grid from pooled cells. Init sizes the strip, takes a cell for each item
 * of the row, places it and passes it the item's index; ReturnItems releases those cells. Init
 * appends to items, so a row that still holds cells must return them before its next Init.
 */
#include "progression/map/GridRow.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/map/GridItem.h"
#include "progression/map/VerticalGridScrollView.h"

namespace Orvane::Kelporia {

void GridRow::Awake() {
    Engine::Image* image = GetComponent<Engine::Image>();
    if (!image) image = gameObject().AddComponent<Engine::Image>();
    // The image is fully transparent and ignores raycasts, so the strip itself takes no presses.
    image->SetColor({1, 1, 1, 0});
    image->SetRaycastTarget(false);
    Engine::RectTransform& rect = Engine::RectTransform::Of(gameObject());
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
}

void GridRow::Init(int id, const VerticalGridScrollView& grid) {
    Id = id;
    const int n = grid.columnsAmount;
    const Engine::Vector2 child = grid.childSize;
    // Gaps lie only between cells: 3 columns of width 100 with spacing 10 give 320.
    const float rowWidth = child.x * static_cast<float>(n) + static_cast<float>(n - 1) * grid.spacings.x;
    Engine::RectTransform::Of(gameObject()).SetSizeDelta({rowWidth, child.y});

    Pool* pool = grid.ItemsPool();
    if (!pool) return;
    // The second condition cuts the last row short: with 3 columns and 7 items, row 2 takes only
    // item 6.
    for (int i = 0; i < n && n * Id + i < grid.ItemsAmount(); ++i) {
        Engine::GameObject* cell = pool->GetPooledObject(true);
        if (!cell) {
            Engine::Debug::LogError("[Grid Scroll View]: pool '{}' gave no cell for item {}", pool->Name(), n * Id + i);
            return;
        }
        Engine::Transform& t = cell->transform();
        t.SetParent(&transform(), false);
        // Scale and rotation are reset because a pooled cell may still carry values from earlier
        // use.
        t.SetLocalScale(Engine::Vector3(1.0f));
        t.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
        Engine::RectTransform& rect = Engine::RectTransform::Of(*cell);
        rect.SetPivot({0.0f, 1.0f});
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetSizeDelta(child);
        // Cells are anchored at the row's top centre but have their pivot at the left, hence the
        // shift by half the width. In a 320 wide row they start at -160, -50 and 60, and the last
        // ends at 160.
        rect.SetAnchoredPosition({(child.x + grid.spacings.x) * static_cast<float>(i) - rowWidth / 2.0f, 0.0f});
        if (GridItem* item = cell->GetComponent<GridItem>()) item->InitGridItem(n * Id + i);
        items.emplace_back(cell);
    }
}

void GridRow::ReturnItems() {
    for (auto& handle : items) {
        Engine::GameObject* cell = handle.get();
        if (!cell) continue;
        cell->SetActive(false);
        cell->transform().SetParent(nullptr, false);
    }
    items.clear();
}

}  // namespace Orvane::Kelporia
