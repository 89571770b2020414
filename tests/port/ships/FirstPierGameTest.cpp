// The real game in-process: the main scene "Game" (assets/scenes/Game.json) loads Level_1 as the
// game does, and the first dock plays its main road for ten minutes of game time: under the
// floating joystick the player plays the first-dock tutorial up to the crew's first hire (the
// first fish by hand into the first container, the pay picked up, the crew zone), and the crew
// then unloads the docked ship into the container while ships come and go.
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/tutorials/FirstDockTutorial.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "tests/port/ships/FirstPierGame.h"

namespace Orvane::Kelporia::Testing {
namespace {

using FirstPierGameTest = FirstPierGame;

TEST_F(FirstPierGameTest, AFreshGameOpensTheFirstDockWithASeatedCandidateAndStartsItsTutorial) {
    StartGame();
    EXPECT_TRUE(pier->IsOpened());
    EXPECT_EQ(CrewUpgrade()->UpgradeLevel(), 0);
    ASSERT_EQ(crew->Workers().size(), 1u);
    EXPECT_EQ(crew->Workers()[0]->State(), WorkerState::Idle);
    EXPECT_EQ(crew->GetWorkersAmount(), 0);
    EXPECT_EQ(TutorialStage(), Kelporia::FirstDockTutorial::STAGE_FISH_DELIVERING);
    StepSeconds(3, kDt);
    // The tutorial keeps the dock's zones away until the player has carried the first fish.
    ASSERT_TRUE(pier->ShipUpgradePoint());
    EXPECT_FALSE(CrewZone()->gameObject().activeInHierarchy());
    EXPECT_FALSE(pier->ShipUpgradePoint()->gameObject().activeInHierarchy());
    ASSERT_TRUE(FloatingJoystick::Instance()) << "the main scene has the floating joystick";
    EXPECT_FALSE(log.Contains("There is no joystick"));
    EXPECT_FALSE(log.Contains("is missing!"));
    EXPECT_EQ(Errors(), 0) << LogText();
}

// A money stack counts every contact of its trigger as the player's: the dock's stack stands on
// the quay, yet keeps what it is paid until the player steps onto it.
TEST_F(FirstPierGameTest, TheFirstDocksMoneyStackKeepsItsPayUntilThePlayerStepsOnIt) {
    StartGame();
    MoneyStackBehaviour* stack = pier->MoneyPile();
    ASSERT_TRUE(stack);
    stack->AddMoney(40);
    StepSeconds(3, kDt);
    EXPECT_EQ(stack->Amount(), 40) << "the quay under it, or a passing worker, picked it";
    const int balance = CurrenciesController::Get(Currency::Type::Money);
    ASSERT_TRUE(WalkTo(stack->transform().position()));
    ASSERT_TRUE(StepUntil([&] { return CurrenciesController::Get(Currency::Type::Money) == balance + 40; }, 3, kDt));
    EXPECT_EQ(stack->Amount(), 0);
}

TEST_F(FirstPierGameTest, AHiredCrewUnloadsShipsIntoTheContainerForTenMinutes) {
    StartGame();
    PlayTheTutorialToTheFirstHire();
    EXPECT_EQ(CrewUpgrade()->UpgradeLevel(), 1);
    EXPECT_EQ(crew->GetWorkersAmount(), 1);
    const Run run = PlayTenMinutes();
    ExpectTheMainRoadPlayed(run, *crew);
    ExpectNothingLeaked();
}

// The save the CTest kelporia_ships_ten_minutes starts from: the first dock open with its crew
// hired, written by the game after a player hired it (scripts/write-fixture first-pier).
TEST_F(FirstPierGameTest, TheFirstPierSaveStartsWithTheCrewAtWorkAndPlaysTenMinutes) {
    ASSERT_TRUE(std::filesystem::exists(FixtureSave()));
    std::filesystem::copy_file(FixtureSave(), temp.path() / "save");
    StartGame();
    EXPECT_EQ(CrewUpgrade()->UpgradeLevel(), 1) << "the save keeps the hired crew";
    EXPECT_EQ(TutorialStage(), Kelporia::FirstDockTutorial::STAGE_SHIP_UPGRADING) << "and the tutorial's stage";
    ASSERT_TRUE(StepUntil([this] { return crew->GetWorkersAmount() == 1; }, 5, kDt));
    const Run run = PlayTenMinutes();
    ExpectTheMainRoadPlayed(run, *crew);
    ExpectNothingLeaked();
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
