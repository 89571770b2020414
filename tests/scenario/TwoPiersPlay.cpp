#include "tests/scenario/TwoPiersPlay.h"

#include <gtest/gtest.h>

#include "port/level/PierBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/tutorials/SecondDockTutorial.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "progression/experience/ExperienceController.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialController.h"
#include "tests/scenario/LevelPlayer.h"
#include "tests/scenario/LevelPlaythrough.h"

namespace Orvane::Kelporia::Testing {

namespace {
constexpr double kFrame = 0.1;         // seconds, as the whole-level scenario steps
constexpr double kMaxSeconds = 30 * 60;  // game time the play may take at most
constexpr double kSettle = 5;          // seconds played on, so that both crews are at work
}  // namespace

bool TwoPiersPlay::ShipDocked(const PierBehavior* pier) const { return pier->Ship() && pier->Ship()->IsAvailable(); }

void TwoPiersPlay::PlayAFreshGameToTwoPiers() {
    LevelPlaythrough run(*world, kFrame);
    run.Player().SetTakesPremiumStages(false);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    PierBehavior* first = Pier(0);
    PierBehavior* market = Pier(1);
    ASSERT_TRUE(first && market && market->WorkersUpgrade());
    ASSERT_TRUE(first->IsOpened());
    EXPECT_FALSE(market->IsOpened());
    const auto there = [&] {
        const ITutorial* tutorial = TutorialController::GetTutorial(TutorialID::SecondDock);
        return market->WorkersUpgrade()->UpgradeLevel() >= 1 && tutorial &&
               tutorial->Progress() >= SecondDockTutorial::STAGE_TEST;
    };
    ASSERT_TRUE(run.PlayUntil(there, kMaxSeconds)) << run.Describe() << Errors();
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    ASSERT_TRUE(run.PlayUntil([&] { return Working(first->GetWorkersManager()) >= 1 && Working(market->GetWorkersManager()) >= 1; },
                              60))
        << Errors();
    run.PlayUntil([] { return false; }, kSettle);
}

}  // namespace Orvane::Kelporia::Testing
