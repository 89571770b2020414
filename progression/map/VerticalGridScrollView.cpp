/*
 * Scrolls a long grid with only enough rows to cover the view, recycling a row that leaves one end
 * as the next row at the other. Awake prepares the pools, InitGrid lays out the first rows, and
 * both dragging and the inertia in Update move them through MoveRows. The rows list is kept from
 * top to bottom with consecutive Ids, and MoveRows relies on that order. Row y falls as rows go
 * down, so a positive delta moves the content up.
 */
#include "progression/map/VerticalGridScrollView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/HierarchyData.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Ease.h"
#include "progression/map/GridItem.h"
#include "progression/map/GridRow.h"

namespace Orvane::Kelporia {

namespace {
// Views have no engine instance id; each one numbers its cell pool from this.
int nextViewId = 0;

float RowY(const GridRow& row) { return Engine::RectTransform::Of(row.gameObject()).anchoredPosition().y; }
void SetRowY(GridRow& row, float y) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(row.gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}
float RowHeight(const GridRow& row) { return Engine::RectTransform::Of(row.gameObject()).rect().height; }
}  // namespace

void VerticalGridScrollView::Reflect(Engine::TypeBuilder<VerticalGridScrollView>& t) {
    t.Field("childSize", &VerticalGridScrollView::childSize)
        .Field("spacings", &VerticalGridScrollView::spacings)
        .Field("columnsAmount", &VerticalGridScrollView::columnsAmount)
        .Field("gridItem", &VerticalGridScrollView::gridItem)
        .Field("initialItemsAmount", &VerticalGridScrollView::initialItemsAmount)
        .Field("rubberLength", &VerticalGridScrollView::rubberLength)
        .Field("rubberPower", &VerticalGridScrollView::rubberPower)
        .Field("inertion", &VerticalGridScrollView::inertion);
}

void VerticalGridScrollView::EnsureRowPool() {
    // The pool lives as long as its template row; a new world or scene makes a new one.
    if (gridRowPool && gridRowPool->SinglePoolTemplate().original()) return;
    // The row pool is found by a name shared between views, so one that is already registered is
    // reused instead of added twice.
    if (PoolManager::PoolExists(GRID_ROW_POOL_NAME)) {
        gridRowPool = PoolManager::GetPoolByName(GRID_ROW_POOL_NAME);
        return;
    }
    Engine::World* world = Engine::World::currentOrNull();
    if (!world) return;
    Engine::GameObject* row = world->CreateGameObject("Grid Row");
    Engine::RectTransform::Of(*row);
    row->AddComponent<GridRow>();
    gridRowPool = PoolManager::AddPool(PoolSettings(GRID_ROW_POOL_NAME, ObjectTemplate(row), 10, true));
}

bool VerticalGridScrollView::TemplateIsGridItem() const {
    // A template is either a live object, which can be asked directly, or stored data, where only
    // the root object's component types are searched.
    if (Engine::GameObject* original = gridItem.original()) return original->GetComponent<GridItem>() != nullptr;
    auto data = gridItem.templateRef().Resolve();
    if (!data || data->roots.empty()) return false;
    for (const Engine::TypeInfo* type : data->objects[static_cast<std::size_t>(data->roots.front())].componentTypes)
        if (type && type->IsA<GridItem>()) return true;
    return false;
}

void VerticalGridScrollView::Awake() {
    Engine::Image* image = GetComponent<Engine::Image>();
    if (!image) image = gameObject().AddComponent<Engine::Image>();
    // An existing Image is kept but its colour is overwritten with white.
    image->SetColor({1, 1, 1, 1});
    if (!GetComponent<Engine::Mask>()) gameObject().AddComponent<Engine::Mask>();

    EnsureRowPool();
    // The counter gives each view its own cell pool name: grid_item_0, then grid_item_1.
    gridItemPoolName = fmt::format("grid_item_{0}", nextViewId++);

    if (!gridItem) return;
    if (!TemplateIsGridItem()) throw GridScrollViewException("Object does not implement 'GridItem' interface");
    if (PoolManager::PoolExists(gridItemPoolName) || itemsPool)
        throw GridScrollViewException("Pool '" + gridItemPoolName + "' already exists");
    itemsPool = PoolManager::AddPool(
        PoolSettings(gridItemPoolName, gridItem, std::max(0, initialItemsAmount), true));
}

float VerticalGridScrollView::ViewHeight() const { return Engine::RectTransform::Of(gameObject()).rect().height; }

void VerticalGridScrollView::InitGrid(int amount, int firstItem) {
    // A view without a gridItem gets no pool in Awake, so laying it out ends here.
    if (!itemsPool) throw GridScrollViewException("Pool '" + gridItemPoolName + "' does not exists");
    if (columnsAmount < 1) {
        Engine::Debug::LogError("[Grid Scroll View]: columns amount {} is not positive; one column is used",
                                columnsAmount);
        columnsAmount = 1;
    }
    itemsAmount = std::max(0, amount);
    // Gives back the rows of an earlier layout, so InitGrid can be called again with another
    // amount.
    ClearGrid();
    // Rounds up, so a part-filled row counts: 10 items in 3 columns give (10 + 2) / 3 = 4 rows.
    rowsAmount = (itemsAmount + columnsAmount - 1) / columnsAmount;
    childHeight = childSize.y + spacings.y;

    // One row more than fits is kept to cover the edge while scrolling: a height of 500 with 120
    // per row gives 5 + 1 = 6.
    const float viewHeight = ViewHeight();
    // Rows without height would all fit: every row is laid out.
    visibleRowsAmount = childHeight > 0.0f ? static_cast<int>(std::ceil(viewHeight / childHeight)) + 1 : rowsAmount;
    gridViewHeight = viewHeight;

    int firstRow = 0;
    if (rowsAmount < visibleRowsAmount) {
        visibleRowsAmount = rowsAmount;
        // A short grid uses its content height as the view height, so its bottom limit is where
        // the last row already rests: 3 rows of 120 give 120 - 360 = -240.
        gridViewHeight = childHeight * static_cast<float>(rowsAmount);
    } else {
        firstItem = std::clamp(firstItem, 0, std::max(0, itemsAmount - 1));
        firstRow = firstItem / columnsAmount;
        // Stops the window from running past the end: item 30 in 4 columns is row 7, but with 10
        // rows and 6 visible the window starts at row 4.
        if (firstRow + visibleRowsAmount > rowsAmount) firstRow = rowsAmount - visibleRowsAmount;
        firstRow = std::max(0, firstRow);
    }
    Engine::Debug::Log("[Grid Scroll View]: first row {0}", firstRow);

    if (!gridRowPool) EnsureRowPool();
    if (!gridRowPool) return;
    for (int i = 0; i < visibleRowsAmount; ++i) {
        Engine::GameObject* rowObject = gridRowPool->GetPooledObject(true);
        GridRow* row = rowObject ? rowObject->GetComponent<GridRow>() : nullptr;
        if (!row) {
            Engine::Debug::LogError("[Grid Scroll View]: pool '{}' gave no row", GRID_ROW_POOL_NAME);
            return;
        }
        Engine::Transform& t = rowObject->transform();
        t.SetParent(&transform(), false);
        t.SetLocalScale(Engine::Vector3(1.0f));
        t.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
        row->Init(firstRow + i, *this);
        // The first laid-out row sits at the top of the view whatever its Id.
        Engine::RectTransform::Of(*rowObject).SetAnchoredPosition({0.0f, -childHeight * static_cast<float>(i)});
        rows.emplace_back(row);
    }
}

void VerticalGridScrollView::ClearGrid() {
    for (auto& handle : rows) {
        GridRow* row = handle.get();
        if (!row) continue;
        row->ReturnItems();
        // Rows are detached and switched off, not destroyed, because they belong to the shared
        // pool.
        row->transform().SetParent(nullptr, false);
        row->gameObject().SetActive(false);
    }
    rows.clear();
}

void VerticalGridScrollView::OnPointerDown(Engine::PointerEventData&) { isDragging = true; }

void VerticalGridScrollView::OnPointerUp(Engine::PointerEventData&) { isDragging = false; }

void VerticalGridScrollView::OnDrag(Engine::PointerEventData& eventData) {
    // The rows follow the full delta; only the speed kept for inertia is smoothed. With inertion
    // 0.5, a delta of 20 from rest stores 10.
    lastDragDelta = Engine::Math::Lerp(lastDragDelta, eventData.delta.y, std::clamp(inertion, 0.0f, 1.0f));
    MoveRows(eventData.delta.y);
}

void VerticalGridScrollView::MoveRows(float dy) {
    // A row destroyed from outside leaves the list rather than break it.
    std::erase_if(rows, [](const Engine::Handle<GridRow>& h) { return !h.get(); });
    if (rows.empty()) return;
    GridRow* first = rows.front().get();
    GridRow* last = rows.back().get();

    const float firstY = RowY(*first);
    // Pulling row 0 below the top meets growing resistance. With rubberLength 200 and the row at
    // -50, t is 150 / 200 = 0.75, and it reaches 0 at -200.
    if (first->Id == 0 && dy < 0.0f && firstY + dy < 0.0f) {
        const float t = rubberLength == 0.0f ? 0.0f : std::clamp((rubberLength + firstY) / rubberLength, 0.0f, 1.0f);
        dy *= Ease::Interpolate(t, Ease::Type::SineOut);
        // Caps the step so that the row ends no lower than -rubberLength.
        dy = std::max(dy, -firstY - rubberLength);
    }
    const float lastY = RowY(*last);
    if (last->Id == rowsAmount - 1 && dy > 0.0f) {
        // The y of the last row when its slot ends at the view's bottom edge; the same resistance
        // applies above it, with t going from 1 at the limit to 0 at limit + rubberLength.
        const float limit = childHeight - gridViewHeight;
        if (lastY + dy > limit) {
            const float t =
                rubberLength == 0.0f ? 0.0f : std::clamp((lastY - (limit + rubberLength)) / -rubberLength, 0.0f, 1.0f);
            dy *= Ease::Interpolate(t, Ease::Type::SineOut);
            dy = std::min(dy, limit + rubberLength - lastY);
        }
    }

    for (auto& handle : rows) SetRowY(*handle.get(), RowY(*handle.get()) + dy);

    // The top row has fully left through the upper edge. The last-Id test keeps Ids below
    // rowsAmount.
    if (dy > 0.0f && RowY(*first) - RowHeight(*first) > 0.0f && last->Id != rowsAmount - 1) {
        rows.erase(rows.begin());
        first->ReturnItems();
        // Cells are returned before the row takes its new Id, one after the bottom row's, and its
        // place one childHeight below it.
        first->Init(last->Id + 1, *this);
        SetRowY(*first, RowY(*last) - childHeight);
        rows.emplace_back(first);
    } else if (dy < 0.0f && RowY(*last) < -ViewHeight() && first->Id != 0) {
        // The mirror case: the bottom row lies below the view and becomes the row above the first.
        // It is not taken at Id 0, so no negative Id arises.
        rows.pop_back();
        last->ReturnItems();
        last->Init(first->Id - 1, *this);
        SetRowY(*last, RowY(*first) + childHeight);
        rows.insert(rows.begin(), Engine::Handle<GridRow>(last));
    }
}

void VerticalGridScrollView::Update() {
    // While a drag is held, OnDrag alone moves the rows.
    if (isDragging || rows.empty()) return;
    std::erase_if(rows, [](const Engine::Handle<GridRow>& h) { return !h.get(); });
    if (rows.empty()) return;
    const float weight = std::clamp(inertion, 0.0f, 1.0f);

    // Each Update keeps nine tenths of the speed, 100 then 90 then 81, and drops it to zero once
    // it is 5 or less.
    lastDragDelta = std::abs(lastDragDelta) > 5.0f ? lastDragDelta * 0.9f : 0.0f;

    const GridRow& first = *rows.front().get();
    const float firstY = RowY(first);
    if (first.Id == 0 && firstY < 0.0f) {
        // Comparing with -20 avoids a zero divisor. With rubberLength 180 and the row at -80, t is
        // 100 / 200 = 0.5, so the pull back up weakens as the row nears the top.
        const float t = rubberLength == -20.0f ? 0.0f : std::clamp((20.0f - firstY) / (20.0f + rubberLength), 0.0f, 1.0f);
        float force = Ease::Interpolate(t, Ease::Type::SineIn) * rubberPower;
        if (force < 5.0f) force = 0.0f;
        lastDragDelta = Engine::Math::Lerp(lastDragDelta, force, weight);
    }

    const GridRow& last = *rows.back().get();
    const float lastY = RowY(last);
    const float bottom = RowHeight(last) - gridViewHeight;
    if (last.Id == rowsAmount - 1 && lastY > bottom) {
        const float t = rubberLength == -20.0f
                            ? 0.0f
                            : std::clamp((lastY - (bottom - 20.0f)) / (rubberLength + 20.0f), 0.0f, 1.0f);
        const float pull = Ease::Interpolate(t, Ease::Type::SineIn) * rubberPower;
        // Negated because the rows must move back down here; pulls under 5 are dropped, as at the
        // top.
        const float force = pull < 5.0f ? 0.0f : -pull;
        lastDragDelta = Engine::Math::Lerp(lastDragDelta, force, weight);
    }

    // Going through MoveRows gives inertia the same recycling and edge limits as a drag.
    if (lastDragDelta != 0.0f) MoveRows(lastDragDelta);
}

}  // namespace Orvane::Kelporia
