// A level cell shows its level one-based, locks while closed, and its press closes the level
// selector and, a moment later, the game page.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/map/LevelCellBehavior.h"
#include "progression/map/UILevelSelector.h"
#include "tests/progression/map/PagesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The constructor builds one cell under a real selector page, wires its references by hand and
// starts the page system, so the tests begin with a live cell. One test drives the cell's setters
// and reads the visible parts; the other invokes the button and follows the press through the cell
// to the page system. Time only moves when a test steps the world, which lets the delayed close be
// observed from both sides.
class LevelCellTest : public PagesTest {
protected:
    LevelCellTest() {
        // The selector has to be made before StartPages, which hands the page list over to the
        // controller.
        selector = MakePage<UILevelSelector>("Level Selector");
        Engine::GameObject* cellObject = Create("Cell", &selector->transform());
        number = Create("Number", &cellObject->transform())->AddComponent<Engine::Text>();
        lock = Create("Lock", &cellObject->transform())->AddComponent<Engine::Image>();
        indicator = Create("Current", &cellObject->transform());
        button = cellObject->AddComponent<Engine::Button>();
        cell = cellObject->AddComponent<LevelCellBehavior>();
        // The references are set while activation is still suspended, so they are in place when
        // the cell wakes.
        cell->levelNumber = number;
        cell->lockImage = lock;
        cell->currentLevelIndicator = indicator;
        cell->button = button;
        StartPages();
    }
    UILevelSelector* selector = nullptr;
    LevelCellBehavior* cell = nullptr;
    Engine::Text* number = nullptr;
    Engine::Image* lock = nullptr;
    Engine::GameObject* indicator = nullptr;
    Engine::Button* button = nullptr;
};

TEST_F(LevelCellTest, TheCellShowsItsLevelOneBasedAndLocksWhileClosed) {
    // Levels count from zero inside: level 4 reads "5" while LevelNumber still returns 4.
    cell->SetLevelNumber(4);
    EXPECT_EQ(number->text(), "5");
    EXPECT_EQ(cell->LevelNumber(), 4);
    EXPECT_EQ(cell->GetRectTransform(), &Engine::RectTransform::Of(cell->gameObject()));

    // The lock is switched as a whole object, whereas the number and the button stay active
    // objects and only their components are disabled.
    cell->SetIsOpened(false);
    EXPECT_TRUE(lock->gameObject().activeSelf());
    EXPECT_FALSE(number->enabled());
    EXPECT_FALSE(button->enabled());
    cell->SetIsOpened(true);
    EXPECT_FALSE(lock->gameObject().activeSelf());
    EXPECT_TRUE(number->enabled());
    EXPECT_TRUE(button->enabled());

    cell->SetIsSelected(false);
    EXPECT_FALSE(indicator->activeSelf());
    cell->SetIsSelected(true);
    EXPECT_TRUE(indicator->activeSelf());
}

TEST_F(LevelCellTest, APressClosesTheSelectorAndTheGamePageFourTenthsLater) {
    UIController::ShowPage<UILevelSelector>();
    ASSERT_TRUE(selector->IsPageDisplayed());
    button->onClick.Invoke();
    EXPECT_FALSE(selector->IsPageDisplayed());
    EXPECT_TRUE(gamePage->IsPageDisplayed());
    // The page is still up after 0.3 s and gone after 0.5 s, so the delayed close must fall
    // between these two points.
    StepSeconds(0.3);
    EXPECT_TRUE(gamePage->IsPageDisplayed());
    StepSeconds(0.2);
    EXPECT_FALSE(gamePage->IsPageDisplayed());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
