/*
 * Runs the ship part choice in the real main scene, with its page system, level, first dock and
 * tutorial. StartGame loads the scene, either skips the tutorials or sets the stage where the
 * first dock's resumes, and waits for the docked ship. Buy then pays the boat zone, which starts
 * the choice, and the tests follow it through the window to the upgrade level, the ship's parts
 * and the return of the game page. The controllers keep static state, which is why the fixture
 * clears them after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "apps/kelporia/GameModules.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/publisher/PublisherService.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "integration/ads/Splitrun.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/shipchoice/ShipUpgradeManager.h"
#include "port/shipchoice/ShipUpgradeUI.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipBodyBehavior.h"
#include "port/ships/ShipPartBehavior.h"
#include "port/upgrades/ShipUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/tutorials/FirstDockTutorial.h"
#include "progression/tutorials/TutorialBaseSave.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/UIGame.h"
#include "progression/ui/UIRewardWindow.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Climbs four folders up from KELP_TEST_DIR to reach the assets folder, so the test does not
// depend on the directory it is started from.
const std::string kMainScene = std::string(KELP_TEST_DIR) + "/../../../../assets/scenes/Game.json";

// The real main scene, which loads Level_1; the first dock's boat zone sells its next stage.
// Tutorials are skipped, so the dock is as a player who finished them finds it.
class ShipChoiceGameTest : public Engine::Testing::SceneTest {
protected:
    // ASSERT_* needs a function it can return from and cannot be used in a constructor, so a world
    // that fails to set up is recorded with ADD_FAILURE.
    ShipChoiceGameTest() {
        if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
    }
    // Static state would otherwise carry over into the next test. This body runs before the
    // members and the base class are destroyed, so the controllers let go while the fixture's own
    // parts still exist.
    ~ShipChoiceGameTest() override {
        ShipUpgradeManager::Reset();
        LevelController::Reset();
        UpgradesController::Reset();
        DistanceToggle::Reset();
        SaveController::Reset();
    }

    // Loads the game up to its first dock with the ship docked; false when it never gets there.
    // `tutorialStage` below 0 skips the tutorials, else the first dock's resumes at that stage.
    bool StartGame(int tutorialStage = -1) {
        if (!Load(kMainScene)) return false;
        // Has to come after the load, which brings the tutorial controller, and before the wait
        // below, during which the level is loaded and the tutorials begin.
        if (tutorialStage < 0) {
            if (TutorialController* tutorials = TutorialController::Instance()) tutorials->skipTutorials = true;
        } else if (auto record = SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:FirstDock")) {
            // Writes the stage into the save object, where the tutorial finds it as if an earlier
            // session had stopped there.
            record->progress = tutorialStage;
        }
        if (!StepUntil([] { return LevelController::IsLevelLoaded(); }, 10)) return false;
        // The seaport and its piers are looked up only now that the level is loaded. Each lookup
        // passes a null on to the next, and the check below turns any gap into false.
        SeaportBehavior* seaport = LevelController::Seaport();
        pier = seaport ? seaport->GetPier(0) : nullptr;
        zone = pier ? pier->ShipUpgradePoint() : nullptr;
        upgrade = pier ? pier->GetShipUpgrade() : nullptr;
        window = UIController::GetPage<ShipUpgradeUI>();
        if (!pier || !zone || !upgrade || !window) return false;
        // The ship may still have to sail in, hence the wait of up to 30 seconds.
        return StepUntil([this] { return pier->Ship() && pier->Ship()->IsAvailable(); }, 30);
    }

    // Pays what the boat zone asks; the zone then starts the part choice of the current stage.
    void Buy() {
        // A zone with nothing left to pay has nothing to sell. A failure here leaves only this
        // helper, and the calling test goes on.
        ASSERT_GT(zone->AmountLeft(), 0);
        zone->Spend(zone->AmountLeft());
    }

    // Visible means that the canvas is enabled, which is a separate matter from the page system's
    // IsPageDisplayed().
    bool WindowShown() const { return window->Canvas() && window->Canvas()->enabled(); }
    // The game page is back when it is displayed, is the current page and takes touches again. A
    // page without a raycaster passes the last part.
    bool GamePageBack() const {
        UIPage* game = UIController::GamePage();
        return game && game->IsPageDisplayed() && UIController::CurrentPage() == std::type_index(typeid(UIGame)) &&
               (!game->GraphicRaycaster() || game->GraphicRaycaster()->enabled());
    }
    // Needs a ship at the pier. A ship without a body gives -1, which cannot be mistaken for a
    // body with no parts.
    int Parts() const {
        ShipBodyBehavior* body = pier->Ship()->ShipBody();
        return body ? static_cast<int>(body->Parts().size()) : -1;
    }

    Engine::Testing::TempFolder temp;
    // These stay null until StartGame has filled them, so tests assert its result before using
    // them.
    PierBehavior* pier = nullptr;
    MultiUpgradePurchaseZoneBehavior* zone = nullptr;
    ShipUpgrade* upgrade = nullptr;
    ShipUpgradeUI* window = nullptr;
};

// Loads the scene without StartGame, as only the pages matter here and no ship has to dock.
TEST_F(ShipChoiceGameTest, TheMainSceneHasThePageSystemWithTheGamePageShownAndTheWindowsHidden) {
    ASSERT_TRUE(Load(kMainScene));
    // Gives the pages two frames to start up before their state is read.
    StepFrames(2);
    ASSERT_NE(UIController::GamePage(), nullptr);
    EXPECT_STREQ(UIController::GamePage()->TypeName(), "UIGame");
    EXPECT_TRUE(UIController::GamePage()->IsPageDisplayed());
    EXPECT_EQ(UIController::CurrentPage(), std::type_index(typeid(UIGame)));
    EXPECT_NE(UIGame::FlyingTextParent(), nullptr);
    EXPECT_NE(UIGame::FlyingTarget(), nullptr);
    ShipUpgradeUI* shipWindow = UIController::GetPage<ShipUpgradeUI>();
    ASSERT_NE(shipWindow, nullptr);
    // The manager must hold the very window that the page system finds, or a choice would open
    // another one.
    EXPECT_EQ(ShipUpgradeManager::UpgradeUI(), shipWindow);
    EXPECT_FALSE(shipWindow->IsPageDisplayed());
    UIRewardWindow* reward = UIController::GetPage<UIRewardWindow>();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->IsPageDisplayed());
    // The reward window opens and closes through the page system and falls back to the game page.
    UIController::ShowPage<UIRewardWindow>();
    EXPECT_TRUE(reward->IsPageDisplayed());
    UIController::HidePage<UIRewardWindow>();
    // The object stays active while the window closes, so its going inactive marks the end of the
    // closing.
    EXPECT_TRUE(StepUntil([reward] { return !reward->gameObject().activeSelf(); }, 2));
    EXPECT_EQ(UIController::CurrentPage(), std::type_index(typeid(UIGame)));
    // Any message carrying the controller's tag counts as a failure here, whatever its level.
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.message.find("[UI Controller]"), std::string::npos) << entry.message;
}

TEST_F(ShipChoiceGameTest, ABoughtManualStageOpensThePartWindowAndTheTakenCardIsInstalled) {
    ASSERT_TRUE(StartGame());
    // Level, stage and part count are read before the purchase. The kept stage pointer lets the
    // later checks compare with what was bought, even after the level has moved on.
    const int levelBefore = upgrade->UpgradeLevel();
    const ShipStage* onSale = upgrade->GetCurrentStage();
    ASSERT_NE(onSale, nullptr);
    ASSERT_FALSE(onSale->isAutomatic);
    // The loop below reads choiceData at 0, 1 and 2 without a bounds check, so three choices are a
    // precondition.
    ASSERT_GE(onSale->choiceData.size(), 3u);
    const int partsBefore = Parts();

    Buy();
    ASSERT_TRUE(ShipUpgradeManager::IsChoiceRunning());
    ASSERT_TRUE(StepUntil([this] { return WindowShown(); }, 2));
    StepSeconds(0.6);
    for (int i = 0; i < 3; ++i) {
        ShipChoiceUI* card = window->Card(i);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->gameObject().activeSelf()) << i;
        // A choice of 3 fish must read "+3": the label comes from the level's own data and not
        // from numbers fixed in the test.
        EXPECT_EQ(card->fishText->text(), "+" + std::to_string(onSale->choiceData[static_cast<std::size_t>(i)].fishesCount))
            << i;
    }
    EXPECT_TRUE(window->Card(0)->IsSelected());

    window->Card(1)->InfoButton();
    window->Card(1)->GetButton();
    // No time is stepped after GetButton, so the upgrade and the new part must be in place when it
    // returns. From level 1 the upgrade goes to 2, and the choice is read back with GetChoice(1).
    EXPECT_EQ(upgrade->UpgradeLevel(), levelBefore + 1);
    EXPECT_EQ(upgrade->GetChoice(levelBefore), 1);
    ASSERT_EQ(Parts(), partsBefore + 1);
    // The newest part is the last of Parts(), so back() is the one just installed.
    EXPECT_EQ(pier->Ship()->ShipBody()->Parts().back()->FishCount(), onSale->choiceData[1].fishesCount);

    EXPECT_TRUE(StepUntil([this] { return !WindowShown(); }, 2));
    // The window closes first; the choice counts as running until the camera is done as well.
    EXPECT_TRUE(StepUntil([] { return !TutorialCamera::IsActive() && !ShipUpgradeManager::IsChoiceRunning(); }, 5));
    EXPECT_TRUE(GamePageBack());
    for (const auto& entry : log.entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
}

TEST_F(ShipChoiceGameTest, AnAutomaticStageInstallsItsFirstChoiceWithoutTheWindow) {
    ASSERT_TRUE(StartGame());
    ShipStage* onSale = upgrade->GetCurrentStage();
    ASSERT_NE(onSale, nullptr);
    // The stage on sale is a manual one in the level, as the test before this asserts. Changing it
    // after the level is loaded works because the flag is read when the choice starts.
    onSale->isAutomatic = true;
    const int levelBefore = upgrade->UpgradeLevel();
    const int partsBefore = Parts();

    Buy();
    ASSERT_TRUE(ShipUpgradeManager::IsChoiceRunning());
    // Unlike a pressed card, an automatic stage installs its part on its own time, so the level is
    // waited for.
    ASSERT_TRUE(StepUntil([this, levelBefore] { return upgrade->UpgradeLevel() == levelBefore + 1; }, 5));
    EXPECT_EQ(upgrade->GetChoice(levelBefore), 0);
    ASSERT_EQ(Parts(), partsBefore + 1);
    EXPECT_EQ(pier->Ship()->ShipBody()->Parts().back()->FishCount(), onSale->choiceData[0].fishesCount);
    EXPECT_TRUE(StepUntil([] { return !ShipUpgradeManager::IsChoiceRunning(); }, 5));
    // Both views of the window are checked, since a page could be marked as hidden while its
    // canvas still shows, or the other way round.
    EXPECT_FALSE(window->IsPageDisplayed());
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(GamePageBack());
}

// A fresh game: the main scene's first-dock tutorial starts the player at its pier and sails the
// first ship in from its spawn point.
TEST_F(ShipChoiceGameTest, AFreshGameStartsTheFirstDocksTutorialWithTheShipSailingIn) {
    // StartGame is no use here: it waits until the ship is docked, and this test has to see the
    // ship still on its way.
    ASSERT_TRUE(Load(kMainScene));
    ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 10));
    // The controller hands tutorials out by their interface, and the cast gives access to the pier
    // and the arrow.
    auto* tutorial = dynamic_cast<FirstDockTutorial*>(TutorialController::GetTutorial(TutorialID::FirstDock));
    ASSERT_NE(tutorial, nullptr);
    pier = LevelController::Seaport()->GetPier(0);
    EXPECT_EQ(tutorial->Pier(), pier);
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_FISH_DELIVERING);
    ASSERT_NE(pier->Ship(), nullptr);
    EXPECT_FALSE(pier->Ship()->IsAvailable());
    // The ship comes in from larger z, and the margin of 1 tells a ship under way from one that is
    // nearly at the dock.
    EXPECT_GT(pier->Ship()->transform().position().z, pier->ShipDockPosition().z + 1);
    ASSERT_TRUE(StepUntil([this] { return pier->Ship()->IsAvailable(); }, 30));
    EXPECT_NE(tutorial->ActiveArrow(), nullptr);  // over the docked ship's cargo
    for (const auto& entry : log.entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
}

// The first dock's tutorial waiting for a ship part moves on when the part window's choice is
// installed.
TEST_F(ShipChoiceGameTest, TheFirstDocksTutorialMovesOnWhenTheChosenPartIsInstalled) {
    // Resuming at this stage brings the boat zone up for sale without playing the earlier ones.
    ASSERT_TRUE(StartGame(FirstDockTutorial::STAGE_SHIP_UPGRADING));
    auto* tutorial = dynamic_cast<FirstDockTutorial*>(TutorialController::GetTutorial(TutorialID::FirstDock));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(zone->gameObject().activeSelf());
    // A resumed tutorial may hold the camera, so that is waited out before the purchase brings its
    // own camera move.
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 10));
    Buy();
    ASSERT_TRUE(StepUntil([this] { return WindowShown(); }, 2));
    StepSeconds(0.6);
    // Paying and opening the window are not enough to advance the tutorial; it waits for the part
    // itself.
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_SHIP_UPGRADING);
    window->Card(2)->GetButton();
    // Moves on within GetButton, with no step between, and the workers' zone is opened along with
    // it.
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_SECOND_LEVEL);
    EXPECT_TRUE(pier->WorkersUpgradePoint()->gameObject().activeSelf());
    EXPECT_TRUE(StepUntil([] { return !TutorialCamera::IsActive() && !ShipUpgradeManager::IsChoiceRunning(); }, 10));
    EXPECT_TRUE(GamePageBack());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
