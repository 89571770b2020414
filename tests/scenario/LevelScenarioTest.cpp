// Level_1 played from a fresh save on the real scenes, as a person plays it: the first dock's
// tutorial up to its crew, and the whole level to its last purchase.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "KelpPaths.h"
#include "apps/kelporia/GameModules.h"
#include "characters/workers/WorkersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/simulator/GameSimulator.h"
#include "port/tutorials/FirstDockTutorial.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/ShipUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/offers/MoneycanTutorial.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/UIRewardWindow.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "tests/scenario/LateGamePlay.h"
#include "tests/scenario/LevelPlayer.h"
#include "tests/scenario/LevelPlaythrough.h"
#include "tests/scenario/PlayWatch.h"
#include "tests/scenario/TwoPiersFixture.h"
#include "tests/support/game/GameWorld.h"

namespace Orvane::Kelporia::Testing {
namespace {

constexpr double kFrame = LateGamePlay::FRAME;  // seconds, as the whole level is played
constexpr float kStuck = 180.0f;               // seconds without moving or changing that count as stuck
constexpr int kInFlight = 10;                  // items out of their pools and in no storage, at most

class LevelScenarioTest : public GameTest {
protected:
    LevelScenarioTest() { Engine::Screen::SetResolution(1080, 1920); }

    // The game is quit as a player quits it (the window loses focus) and started again on the
    // same data folder, in a new world.
    void QuitAndStartAgain() {
        {
            Engine::ScriptedInput in(*world);
            in.Focus(false);
            StepFrames(2, kFrame);
        }
        NewWorld();
    }
    // A new process's world: the old one is gone with its objects first.
    void NewWorld() {
        world.reset();
        LevelController::Reset();
        UpgradesController::Reset();
        SaveController::Reset();
        world = std::make_unique<Engine::World>();
        if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
    }

    PierBehavior* FirstPier() const { return Pier(0); }
};

// The first dock's tutorial as a new player plays it: he carries the first cargo to the first
// container, picks up its pay, stands in the crew's zone and takes the tutor money can by pressing
// its window's button, which pays the rest of the crew. The game is quit and loaded again, and the
// crew works.
TEST_F(LevelScenarioTest, ANewPlayerHiresTheFirstCrewWithTheTutorCanAndItWorksAfterARestart) {
    std::string error;
    {
        // The first run's player and its scripted input belong to the world that the quit ends.
        LevelPlaythrough run(*world, kFrame);
        ASSERT_TRUE(run.Start(error)) << error;
        PierBehavior* pier = FirstPier();
        ASSERT_TRUE(pier && pier->WorkersUpgrade());
        ASSERT_EQ(pier->WorkersUpgrade()->UpgradeLevel(), 0);
        bool tutorWindow = false;
        for (double t = 0; t < 600 && pier->WorkersUpgrade()->UpgradeLevel() == 0; t += kFrame) {
            run.Step();
            if (auto* window = UIController::GetPage<UIRewardWindow>(); window && window->IsPageDisplayed() && window->IsTutor())
                tutorWindow = true;
        }
        ASSERT_EQ(pier->WorkersUpgrade()->UpgradeLevel(), 1) << run.Describe() << Errors();
        EXPECT_TRUE(tutorWindow) << "the rest of the crew's price came from the tutor can's window";
        EXPECT_GE(run.Player().RewardsTaken(), 1);
        ITutorial* coincan = TutorialController::GetTutorial(TutorialID::Coincan);
        ASSERT_TRUE(coincan);
        EXPECT_TRUE(coincan->IsFinished());
        ITutorial* tutorial = TutorialController::GetTutorial(TutorialID::FirstDock);
        ASSERT_TRUE(tutorial);
        EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_SHIP_UPGRADING);
        run.Step();
    }

    QuitAndStartAgain();
    LevelPlaythrough again(*world, kFrame);
    ASSERT_TRUE(again.Start(error)) << error;
    auto* reloaded = dynamic_cast<ContainersPierBehavior*>(FirstPier());
    ASSERT_TRUE(reloaded && reloaded->WorkersUpgrade());
    EXPECT_EQ(reloaded->WorkersUpgrade()->UpgradeLevel(), 1);
    EntityStorageExtractorBehavior* intake = reloaded->FirstContainerExtractor();
    ASSERT_TRUE(intake);
    int delivered = 0;
    auto counted = intake->OnResourceExtracted.Connect([&](ResourceBehavior*) { ++delivered; });
    ASSERT_TRUE(StepUntil([&] { return Working(reloaded->GetWorkersManager()) == 1 && delivered >= 10; }, 180, kFrame))
        << delivered << " fish delivered\n" << Errors();
    EXPECT_EQ(Errors(), "");
}

// The whole level from a fresh save: every zone of the level's progression bought to its last
// stage and every dock's tutorial at its end, with nobody stuck, nothing leaking from its pools
// and no error, the docks opening in their order. The late-game save is written the same way
// (scripts/write-fixture late-game).
using LateGameTest = LateGamePlay;

TEST_F(LateGameTest, AFreshGamePlaysLevel1ToItsLastPurchase) {
    PlayToTheLateGame();
    if (HasFatalFailure()) return;
    EXPECT_EQ(run->DocksOpened(), (std::vector<int>{0, 1, 2}));
    const PlayWatch& watch = run->Watch();
    EXPECT_LT(watch.WorstCustomer(), kStuck) << watch.StuckCustomer();
    EXPECT_LT(watch.WorstWorker(), kStuck) << watch.StuckWorker();
    EXPECT_LE(watch.WorstUnstored(), kInFlight) << "items out of their pools but in no storage:" << watch.UnstoredSeries();
    EXPECT_EQ(watch.PoolFault(), "");
    EXPECT_GT(watch.ServedCustomers(), 0);
    EXPECT_EQ(Errors(), "");
}

// The kept late-game save starts the level at its end: every dock open, every zone sold out, and
// a few minutes later every crew of every dock at work and the food place's customers served.
TEST_F(LevelScenarioTest, TheLateGameSaveStartsTheLevelAtItsEndWithEveryCrewAtWork) {
    const std::filesystem::path save = std::filesystem::path(KELP_SOURCE_DIR) / "tests" / "fixtures" / "late-game";
    ASSERT_TRUE(std::filesystem::exists(save / "save"));
    UseSave(save);
    LevelPlaythrough run(*world, kFrame);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    EXPECT_EQ(run.Left(), "") << "the save holds the level's end";
    EXPECT_EQ(run.DocksOpened(), (std::vector<int>{0, 1, 2}));
    run.PlayUntil([] { return false; }, 3 * 60);
    for (WorkersManager* crew : world->FindObjectsOfType<WorkersManager>())
        EXPECT_GE(Working(crew), 1) << crew->gameObject().name() << " of " << crew->transform().parent()->gameObject().name();
    EXPECT_GT(run.Watch().ServedCustomers(), 0);
    EXPECT_GT(run.Watch().MostCustomers(), 6) << "the market's and the food place's customers";
    EXPECT_EQ(Errors(), "");
}

// The balancing simulator stands for the level's docks in the order the whole-level scenario opens
// them: its pier n prices the crew and the boat of the level's dock n, and it buys the piers in
// that order.
TEST_F(LevelScenarioTest, TheBalancingSimulatorBuysTheLevelsDocksInTheirOrder) {
    ASSERT_TRUE(Load((std::filesystem::path(KELP_ASSETS_DIR) / "scenes" / "Balance.json").string()));
    auto* simulator = Find("Game Simulator")->GetComponent<GameSimulator>();
    ASSERT_TRUE(simulator);
    ASSERT_TRUE(StepUntil([&] { return simulator->IsDone(); }, 600));
    std::vector<std::pair<UpgradeType, UpgradeType>> simulated;
    for (const GameSimulator::SimulatedPier& pier : simulator->piers)
        simulated.emplace_back(pier.workersUpgrade ? pier.workersUpgrade->upgradeType : UpgradeType::None,
                               pier.shipUpgrade ? pier.shipUpgrade->upgradeType : UpgradeType::None);
    std::vector<int> bought;
    for (const Engine::LogEntry& entry : log.entries())
        if (int pier = 0; std::sscanf(entry.message.c_str(), "Pier Bought %d", &pier) == 1) bought.push_back(pier);
    EXPECT_EQ(bought, (std::vector<int>{2, 3, 4, 5}));

    NewWorld();
    std::string error;
    LevelPlaythrough game(*world, kFrame);
    ASSERT_TRUE(game.Start(error)) << error;
    for (int dock = 0; dock < 3; ++dock) {
        const PierBehavior* pier = Pier(dock);
        ASSERT_TRUE(pier && pier->WorkersUpgrade() && pier->GetShipUpgrade()) << dock;
        EXPECT_EQ(simulated[static_cast<std::size_t>(dock)].first, pier->WorkersUpgrade()->upgradeType) << "dock " << dock + 1;
        EXPECT_EQ(simulated[static_cast<std::size_t>(dock)].second, pier->GetShipUpgrade()->upgradeType) << "dock " << dock + 1;
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
