// The vertical grid keeps only the rows in view (plus one), recycles them as they scroll out,
// and pulls its ends back like a rubber band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "framework/pool/PoolManager.h"
#include "progression/map/GridItem.h"
#include "progression/map/GridRow.h"
#include "progression/map/MapComponents.h"
#include "progression/map/VerticalGridScrollView.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// A cell that remembers which item it shows.
class TestGridCell final : public Engine::Behaviour, public GridItem {
public:
    const char* TypeName() const override { return "TestGridCell"; }
    void InitGridItem(int id) override { shown = id; }
    Engine::RectTransform* GetRectTransform() override { return &Engine::RectTransform::Of(gameObject()); }
    // Stays -1 until the grid fills the cell, so a cell that was never filled cannot pass for item
    // 0.
    int shown = -1;
};

using View = VerticalGridScrollView;

// Sets up in a fixed order: component types first, then the cell templates that name them, then
// the pool manager, because a view already makes its pools when it is loaded, before InitGrid.
class GridScrollViewTest : public Engine::Testing::SceneTest {
protected:
    GridScrollViewTest() {
        auto& registry = Engine::ComponentRegistry::Instance();
        Engine::RegisterUiComponents(registry);
        RegisterMapComponents(registry);
        registry.Register<TestGridCell>("TestGridCell");
        Engine::Testing::AddFixtureTemplate(*world, "Cell", R"({"name": "Cell", "components": [
            {"type": "RectTransform"}, {"type": "TestGridCell"}]})");
        // Has no GridItem component, which makes it the wrong kind of cell for the
        // misconfiguration test.
        Engine::Testing::AddFixtureTemplate(*world, "PlainCell", R"({"name": "PlainCell", "components": [
            {"type": "RectTransform"}]})");
        Create("Pools")->AddComponent<PoolManager>()->Initialise();
    }
    ~GridScrollViewTest() override {
        // The row pool is static and outlives the fixture. Unless it is dropped by hand, the next
        // test would start with a pool whose rows belonged to a destroyed world.
        world.reset();
        View::gridRowPool.reset();
    }

    // A view of 1000 x `height` canvas units (rows of 200 + 20 spacing) under a canvas.
    View* MakeView(float height, const std::string& cellTemplate = "Cell", const std::string& name = "View") {
        Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
                 "children": [{"name": ")" + name + R"(", "components": [
                   {"type": "RectTransform", "fields": {"sizeDelta": [1000, )" +
             std::to_string(height) + R"(]}},
                   {"type": "VerticalGridScrollView", "fields": {"gridItem": ")" + cellTemplate + R"("}}]}]}]})");
        // The view is looked up by name, so a second view in the same test needs a name of its
        // own.
        return Find(name)->GetComponent<View>();
    }

    // Rows hang from their top edge and y grows upwards, so row 1 at rest is at -220 and scrolling
    // towards later items raises the value.
    static float Y(const GridRow& row) { return Engine::RectTransform::Of(row.gameObject()).anchoredPosition().y; }
    static std::vector<int> RowIds(const View& view) {
        std::vector<int> ids;
        for (const auto& row : view.Rows()) ids.push_back(row.get()->Id);
        return ids;
    }
    static std::vector<int> Shown(const GridRow& row) {
        std::vector<int> ids;
        for (const auto& item : row.items) ids.push_back(item.get()->GetComponent<TestGridCell>()->shown);
        return ids;
    }
    // Calls the handler directly, with no raycast or pointer press. A positive dy moves the rows
    // up, towards later items.
    void Drag(View& view, float dy) {
        Engine::PointerEventData e;
        e.delta = {0.0f, dy};
        view.OnDrag(e);
    }
};

TEST_F(GridScrollViewTest, TenItemsInFourColumnsMakeThreeRowsAndAShortViewIsSizedToThem) {
    View* view = MakeView(1000);  // fits five rows and a spare
    ASSERT_NE(view, nullptr);
    // Item 7 belongs to row 1 (7 / 4), but all three rows are on show, so the grid still has to
    // start at row 0.
    view->InitGrid(10, 7);
    EXPECT_EQ(view->RowsAmount(), 3);
    EXPECT_EQ(view->VisibleRowsAmount(), 3);
    // Three rows of 220 each; the view shrinks from the 1000 it was given.
    EXPECT_FLOAT_EQ(view->GridViewHeight(), 660.0f);
    ASSERT_EQ(RowIds(*view), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Shown(*view->Rows()[0].get()), (std::vector<int>{0, 1, 2, 3}));
    // The last row takes only the two items left over, not four cells with two of them blank.
    EXPECT_EQ(Shown(*view->Rows()[2].get()), (std::vector<int>{8, 9}));
    EXPECT_FLOAT_EQ(Y(*view->Rows()[1].get()), -220.0f);

    // Cells sit side by side from the row's left edge, the row as wide as its four cells.
    const GridRow& row = *view->Rows()[0].get();
    // Four cells of 200 and the three gaps of 20 between them.
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(row.gameObject()).sizeDelta().x, 860.0f);
    const Engine::RectTransform& second = Engine::RectTransform::Of(*row.items[1].get());
    // The second cell starts 200 + 20 from the row's left edge, and x is measured from the middle
    // of the 860-wide row, which gives -210.
    EXPECT_FLOAT_EQ(second.anchoredPosition().x, 220.0f - 430.0f);
    EXPECT_EQ(second.sizeDelta(), Engine::Vector2(200, 200));
}

TEST_F(GridScrollViewTest, TheFirstItemChoosesTheFirstRowWithinTheList) {
    // The row is the item divided by four, held between 0 and 25 - 4 = 21 so that the view is
    // always full. Item 41 gives row 10, item 99 would give 24 and is cut to 21, item 500 is past
    // the end and also gives 21, and -3 gives 0.
    struct Case {
        int firstItem;
        int firstRow;
    };
    // 100 items: 25 rows, a 500-unit view shows ceil(500 / 220) + 1 = 4.
    for (const Case c : {Case{0, 0}, Case{41, 10}, Case{99, 21}, Case{500, 21}, Case{-3, 0}}) {
        View* view = MakeView(500);
        view->InitGrid(100, c.firstItem);
        EXPECT_EQ(view->VisibleRowsAmount(), 4) << c.firstItem;
        EXPECT_EQ(RowIds(*view).front(), c.firstRow) << c.firstItem;
        EXPECT_TRUE(log.Contains("first row " + std::to_string(c.firstRow)));
        Find("Canvas")->SetActive(false);
        // The destroy takes effect with the step that follows, so the next round's lookup by name
        // finds its own new view and not this one.
        world->Destroy(Find("Canvas"));
        Step();
    }
}

TEST_F(GridScrollViewTest, RowsScrolledOutOfViewAreRecycledAtTheOtherEnd) {
    View* view = MakeView(500);
    view->InitGrid(100, 0);
    const int rowsMade = static_cast<int>(View::gridRowPool->PooledObjects().size());

    // A row with its spacing is 220 high, so 230 pushes row 0 out. It comes back below row 3 as
    // row 4, showing items 16 to 19.
    Drag(*view, 230);  // the top row is now wholly above the view
    EXPECT_EQ(RowIds(*view), (std::vector<int>{1, 2, 3, 4}));
    const GridRow& moved = *view->Rows().back().get();
    // The recycled row must join on exactly one row height below its neighbour, even though the
    // drag overshot by 10.
    EXPECT_FLOAT_EQ(Y(moved), Y(*view->Rows()[2].get()) - 220.0f);
    EXPECT_EQ(Shown(moved), (std::vector<int>{16, 17, 18, 19}));

    Drag(*view, -230);
    EXPECT_EQ(RowIds(*view), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Shown(*view->Rows().front().get()), (std::vector<int>{0, 1, 2, 3}));
    // The same rows and cells go round; nothing new is made.
    EXPECT_EQ(static_cast<int>(View::gridRowPool->PooledObjects().size()), rowsMade);
    // The count is 20 although four rows show only 16 cells, so there is one row's worth to spare.
    EXPECT_EQ(static_cast<int>(view->ItemsPool()->PooledObjects().size()), 20);
}

TEST_F(GridScrollViewTest, PullingPastTheTopResistsAndSpringsBack) {
    View* view = MakeView(500);
    view->InitGrid(100, 0);
    Drag(*view, -50);
    EXPECT_FLOAT_EQ(Y(*view->Rows()[0].get()), -50.0f);  // free until the row leaves the top
    Drag(*view, -50);
    const float pulled = Y(*view->Rows()[0].get());
    EXPECT_LT(pulled, -50.0f);
    EXPECT_GT(pulled, -100.0f);  // resisted
    // Without resistance these drags would add up to 6000 units.
    for (int i = 0; i < 20; ++i) Drag(*view, -300);
    EXPECT_GE(Y(*view->Rows()[0].get()), -200.0f);  // never past the rubber's length

    Engine::PointerEventData e;
    view->OnPointerUp(e);
    // Steps well past the spring's own time, so the checks below see where the row comes to rest
    // and not a point on the way. That place need not be exactly 0.
    StepFrames(240);
    // The spring lets go once its pull is below 5 units a frame.
    EXPECT_GT(Y(*view->Rows()[0].get()), -45.0f);
    EXPECT_FLOAT_EQ(view->LastDragDelta(), 0.0f);
}

TEST_F(GridScrollViewTest, PullingPastTheBottomResistsAndSpringsBack) {
    View* view = MakeView(500);
    view->InitGrid(8, 0);  // two rows: the view is sized to them
    for (int i = 0; i < 20; ++i) Drag(*view, 300);
    const GridRow& last = *view->Rows().back().get();
    // Where the last row rests when the list is scrolled to its end; anything above it is stretch.
    const float limit = view->ChildHeight() - view->GridViewHeight();
    EXPECT_GT(Y(last), limit);
    // The bottom stretches by at most 200, as the top does; the 0.01 only absorbs float rounding.
    EXPECT_LE(Y(last), limit + 200.0f + 0.01f);
    Engine::PointerEventData e;
    view->OnPointerUp(e);
    StepFrames(240);
    EXPECT_LT(Y(last), limit + 40.0f);
}

TEST_F(GridScrollViewTest, ASmallFlickStopsAtOnceOnReleaseAndALargeOneCoasts) {
    View* view = MakeView(500);
    // Item 40 starts the view at row 10 of 25, far enough from both ends that no rubber band
    // disturbs the coasting.
    view->InitGrid(100, 40);
    Engine::PointerEventData e;
    view->OnPointerDown(e);
    Drag(*view, 20);  // inertia 0.2: the drag's weight is 4
    view->OnPointerUp(e);
    // Read after the release, so any movement in the next frame could come only from coasting.
    const float before = Y(*view->Rows()[0].get());
    Step();
    EXPECT_FLOAT_EQ(view->LastDragDelta(), 0.0f);
    EXPECT_FLOAT_EQ(Y(*view->Rows()[0].get()), before);

    view->OnPointerDown(e);
    for (int i = 0; i < 10; ++i) Drag(*view, 60);
    view->OnPointerUp(e);
    // Taken before any frame has run, so the rows dragged past by hand are not mistaken for
    // coasting.
    const std::vector<int> idsAtRelease = RowIds(*view);
    StepFrames(60);
    EXPECT_NE(RowIds(*view), idsAtRelease);  // coasted on by whole rows
    EXPECT_FLOAT_EQ(view->LastDragDelta(), 0.0f);
}

TEST_F(GridScrollViewTest, MisconfiguredViewsStopWithTheirMessage) {
    View* plain = MakeView(500, "PlainCell");
    // The wrong cell is reported while the view loads, and no cell pool is made; InitGrid throws
    // only later, when it needs that pool.
    EXPECT_TRUE(log.Contains("Object does not implement 'GridItem' interface"));
    EXPECT_EQ(plain->ItemsPool(), nullptr);
    // Caught by hand, not with EXPECT_THROW, because the message has to be compared as well;
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        plain->InitGrid(10, 0);
        ADD_FAILURE() << "a view without a cell pool laid out a grid";
    } catch (const View::GridScrollViewException& e) {
        EXPECT_EQ(std::string(e.what()), "Pool '" + plain->GridItemPoolName() + "' does not exists");
    }
}

TEST_F(GridScrollViewTest, RowsAreSeeThroughAndAViewsCellPoolIsItsOwn) {
    View* a = MakeView(500);
    View* b = MakeView(500, "Cell", "Second View");
    EXPECT_NE(a->GridItemPoolName(), b->GridItemPoolName());
    // The names share a prefix and differ after it, which keeps two views from drawing on each
    // other's cells. The row pool has one fixed name for all views.
    EXPECT_EQ(a->GridItemPoolName().rfind("grid_item_", 0), 0u);
    EXPECT_TRUE(PoolManager::PoolExists(a->GridItemPoolName()));
    EXPECT_TRUE(PoolManager::PoolExists(View::GRID_ROW_POOL_NAME));
    a->InitGrid(4, 0);
    Engine::GameObject& row = a->Rows()[0].get()->gameObject();
    const auto* image = row.GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color().a, 0.0f);
    // An invisible image could still catch the pointer, so its raycast target has to be off as
    // well.
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_EQ(Engine::RectTransform::Of(row).pivot(), Engine::Vector2(0.5f, 1.0f));
}

TEST_F(GridScrollViewTest, ANewGridReturnsTheOldRowsAndCellsToTheirPools) {
    View* view = MakeView(500);
    view->InitGrid(100, 0);
    // Goes from four rows of four cells to one row of three, so anything not handed back would
    // still be active and show up in the counts below.
    view->InitGrid(3, 0);
    EXPECT_EQ(RowIds(*view), (std::vector<int>{0}));
    int activeCells = 0;
    for (const auto& cell : view->ItemsPool()->PooledObjects()) activeCells += cell.get()->activeSelf() ? 1 : 0;
    EXPECT_EQ(activeCells, 3);
    int activeRows = 0;
    for (const auto& row : View::gridRowPool->PooledObjects()) activeRows += row.get()->activeSelf() ? 1 : 0;
    EXPECT_EQ(activeRows, 1);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
