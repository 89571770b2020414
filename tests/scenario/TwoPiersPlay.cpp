/*
 * Drives a fresh game to two open piers by paying zones and granting experience directly, with no
 * player walking about. Each stage waits on the game's own state within a time limit, because
 * ships, piers and crews change only as the world steps.
 */
#include "tests/scenario/TwoPiersPlay.h"

#include <gtest/gtest.h>

#include "port/level/PierBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/experience/ExperienceController.h"

namespace Orvane::Kelporia::Testing {

bool TwoPiersPlay::ShipDocked(const PierBehavior* pier) const { return pier->Ship() && pier->Ship()->IsAvailable(); }

// A failed assertion returns from this method alone, so callers must check HasFatalFailure before
// going on.
void TwoPiersPlay::Hire(PierBehavior* pier) {
    UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint();
    ASSERT_NE(zone, nullptr) << pier->gameObject().name();
    ASSERT_TRUE(StepUntil([zone] { return zone->IsBuyingPointActivated(); }, 10)) << pier->gameObject().name();
    // Read before paying, so the wait below sees exactly one level gained.
    const int before = pier->WorkersUpgrade()->UpgradeLevel();
    zone->Spend(zone->AmountLeft());
    ASSERT_TRUE(StepUntil([&] { return pier->WorkersUpgrade()->UpgradeLevel() == before + 1; }, 5));
}

void TwoPiersPlay::PlayAFreshGameToTwoPiers() {
    ASSERT_TRUE(StartGame()) << Errors();
    PierBehavior* first = Pier(0);
    PierBehavior* market = Pier(1);
    ASSERT_TRUE(first && market);
    ASSERT_TRUE(first->IsOpened());
    EXPECT_FALSE(market->IsOpened());
    ASSERT_TRUE(StepUntil([&] { return ShipDocked(first); }, 30)) << Errors();
    Hire(first);
    if (::testing::Test::HasFatalFailure()) return;

    // Tops the points up to 100 whatever has been earned so far: with 30 points it grants 70.
    ExperienceController::GainXPPoints(100 - ExperienceController::ExperiencePoints());
    ASSERT_TRUE(ClaimLevelUp()) << "the level-up panel";
    ASSERT_TRUE(StepUntil([&] { return market->IsOpened() && ShipDocked(market); }, 60)) << Errors();
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    Hire(market);
    if (::testing::Test::HasFatalFailure()) return;
    // A crew manager that does not exist yet counts as -1, so the wait simply goes on.
    ASSERT_TRUE(StepUntil([&] { return Working(first->GetWorkersManager()) >= 1 && Working(market->GetWorkersManager()) >= 1; },
                          30))
        << Errors();
    StepSeconds(5);
}

}  // namespace Orvane::Kelporia::Testing
