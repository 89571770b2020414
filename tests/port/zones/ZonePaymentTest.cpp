/*
 * Checks how a purchase zone turns a standing player into payments: entry, the standing delay,
 * slices taken from the balance, the raised upgrade level and the respawn for the next stage. Each
 * test builds the upgrades, starts the registry and initialises the zone, in that order, then
 * moves the player and steps frames, since triggers and payments advance with the world. Two signs
 * are watched apart: the zone's flag that the player is inside, and the player's own list of
 * buying points, which goes with being charged. Saved payments are keyed by upgrade type and
 * outlive a zone object.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "tests/port/zones/PurchaseFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

// A zone at the origin selling stage 1 of the crew upgrade, a player standing beside it.
class ZonePaymentTest : public PurchaseTest {
protected:
    // The first price belongs to the starting stage and is not charged: {0, 100} gives a zone that
    // asks 100. A test that calls this more than once must reset the registry and clear upgrades
    // and specs first.
    UpgradePurchaseZoneBehavior& StartZone(const std::vector<int>& prices) {
        MakeUpgrade(UpgradeType::PierWorkers_L1_D1_N1, prices);
        StartUpgrades();
        UpgradePurchaseZoneBehavior& zone = MakeZone("PierWorkers_L1_D1_N1", {0, 0, 0});
        zone.Initialise(UpgradeType::PierWorkers_L1_D1_N1);
        return zone;
    }
    // Looks the upgrade up on each call, so after RestartRun it gives the new copy and not the one
    // from before.
    BaseUpgrade& Crew() { return *UpgradesController::GetUpgradeByType(UpgradeType::PierWorkers_L1_D1_N1); }
};

TEST_F(ZonePaymentTest, APriceIsPaidInSlicesOfAFiftiethOnceThePlayerStoodStillHalfASecond) {
    struct Case {
        UpgradeType type;
        int price, slice;
    };
    // The slice is a fiftieth of the price rounded up: 120 / 50 = 2.4 gives 3, 100 gives 2, 1000
    // gives 20, and 10 / 50 = 0.2 gives 1, so a cheap stage still makes progress.
    const std::vector<Case> cases = {{UpgradeType::PierWorkers_L1_D1_N1, 120, 3},
                                     {UpgradeType::PierWorkers_L1_D2_N1, 100, 2},
                                     {UpgradeType::PierWorkers_L1_D3_N1, 1000, 20},
                                     {UpgradeType::MarketWorkers_L1_D2_N1, 10, 1}};
    // The third stage leaves the zone something to sell after the purchase. At 5000 a slice would
    // be 100, so a wrongly started payment shows in the balance at once.
    for (const Case& c : cases) MakeUpgrade(c.type, {0, c.price, 5000});
    StartUpgrades();
    PlayerBehavior& player = MakePlayer({0, 0, -20});
    SetMoney(5000);
    int spent = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.price);
        // Zones stand 20 m apart, far more than their 2 m triggers, so walking to the next one
        // also leaves the last.
        const Vector3 at{20.0f * static_cast<float>(i), 0, 0};
        UpgradePurchaseZoneBehavior& zone = MakeZone(UpgradeTypeName(c.type), at);
        zone.Initialise(c.type);
        BaseUpgrade& upgrade = *UpgradesController::GetUpgradeByType(c.type);
        Step();
        Move(player, at);
        ASSERT_TRUE(StepUntil([&] { return Listed(player, zone); }, 0.5));
        // Read only once the zone is listed, because the entry time means nothing before the
        // player has entered.
        const float entered = zone.PlayerEnteredTime();
        ASSERT_TRUE(StepUntil([&] { return zone.AmountSpent() > 0; }, 2.0));
        EXPECT_GT(Engine::Time::realtimeSinceStartup() - entered, BuyingPoint::ACTIVATION_DELAY);
        EXPECT_EQ(zone.AmountSpent(), c.slice);
        EXPECT_TRUE(zone.IsSpending());
        if (c.price > 2 * c.slice) {
            Step();
            EXPECT_EQ(zone.AmountSpent(), 2 * c.slice) << "one slice a frame";
        }

        ASSERT_TRUE(StepUntil([&] { return upgrade.UpgradeLevel() == 1; }, 3.0));
        spent += c.price;
        EXPECT_EQ(Money(), 5000 - spent) << "never overpaid";
        EXPECT_EQ(zone.AmountSpent(), 0) << "the save is cleared for the next stage";
        EXPECT_FALSE(Listed(player, zone));
        StepSeconds(1.0);
        EXPECT_EQ(Money(), 5000 - spent) << "the respawned zone waits for the player to step out and in";
    }
}

// Beside the zone when it appears, outside its trigger but within the box twice its size that
// counts him in, the player hears no trigger exit: his walk into the zone must still count.
TEST_F(ZonePaymentTest, APlayerBesideTheZoneWhenItAppearsPaysOnceHeWalksIn) {
    // The player's box is 0.5 m wide, so at 2.2 it spans 1.95 to 2.45. The trigger ends at 1, but
    // the doubled box ends at 2 and overlaps him by 0.05.
    PlayerBehavior& player = MakePlayer({2.2f, 0, 0});
    SetMoney(500);
    UpgradePurchaseZoneBehavior& zone = StartZone({0, 120});
    ASSERT_TRUE(zone.IsPlayerInPurchaseZoneFlag()) << "counted in when the zone appeared";
    StepSeconds(0.5);
    Move(player, {0, 0, 0});
    EXPECT_TRUE(StepUntil([&] { return Crew().UpgradeLevel() == 1; }, 5.0));
    EXPECT_EQ(Money(), 380);
}

TEST_F(ZonePaymentTest, TheLastSliceIsCutToTheBalanceAndAnEmptyBalanceStopsTheSpendingState) {
    UpgradePurchaseZoneBehavior& zone = StartZone({0, 120});
    PlayerBehavior& player = MakePlayer({0, 0, 0});
    SetMoney(7);
    ASSERT_TRUE(StepUntil([&] { return Money() == 0; }, 2.0));
    EXPECT_EQ(zone.AmountSpent(), 7) << "3 + 3 + 1";
    EXPECT_EQ(zone.AmountLeft(), 113);
    // The balance ran out during the last paying frame; the zone leaves its spending state on the
    // next one. The player stays listed because he is still inside.
    Step();
    EXPECT_FALSE(zone.IsSpending());
    EXPECT_TRUE(Listed(player, zone));
    EXPECT_EQ(Crew().UpgradeLevel(), 0);
}

TEST_F(ZonePaymentTest, EnteringWhileRunningWaitsForTheStopAndTheHalfSecondAfterTheEntry) {
    UpgradePurchaseZoneBehavior& zone = StartZone({0, 100});
    PlayerBehavior& player = MakePlayer();
    SetMoney(1000);
    Step();
    Move(player, {0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return Listed(player, zone); }, 0.5));
    zone.DisableBuyingPoint();
    // The two waits lie on either side of the half second: after 0.3 s nothing may be paid, after
    // 0.6 s payment has begun. The call above does not take the zone off sale for good.
    StepSeconds(0.3);
    EXPECT_EQ(zone.AmountSpent(), 0);
    StepSeconds(0.3);
    EXPECT_GT(zone.AmountSpent(), 0);
}

TEST_F(ZonePaymentTest, LeavingAtHalfPriceKeepsTheRestAcrossARestart) {
    StartZone({0, 100});
    PlayerBehavior& player = MakePlayer({0, 0, 0});
    // Half the price: 25 slices of 2 empty the balance and leave 50 to pay.
    SetMoney(50);
    ASSERT_TRUE(StepUntil([] { return Money() == 0; }, 2.0));
    UpgradePurchaseZoneBehavior* zone = world->FindObjectOfType<UpgradePurchaseZoneBehavior>();
    EXPECT_EQ(zone->AmountLeft(), 50);
    Move(player, {10, 0, 0});
    StepFrames(3);
    EXPECT_FALSE(Listed(player, *zone));

    // RestartRun renews the save and the registry but leaves the world's objects alone, so the old
    // zone is destroyed by hand and a frame is run before its successor is made.
    RestartRun();
    world->Destroy(&zone->gameObject());
    Step();
    UpgradePurchaseZoneBehavior& again = MakeZone("PierWorkers_L1_D1_N1", {0, 0, 0});
    again.Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    EXPECT_EQ(again.AmountSpent(), 50);
    EXPECT_EQ(again.AmountLeft(), 50);
    SetMoney(100);
    Move(player, {0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return Crew().UpgradeLevel() == 1; }, 3.0));
    EXPECT_EQ(Money(), 50) << "only the rest was paid";
}

TEST_F(ZonePaymentTest, ASavedPaymentAtOrAboveThePriceLeavesOneToPayAndAFreeZoneIsTaken) {
    struct Case {
        int saved, price, expectedSpent;
    };
    // The saved amount is held to one below the price and never under zero: 100 of 100 and 250 of
    // 100 both give 99, while 5 of 0 gives 0.
    for (Case c : {Case{100, 100, 99}, Case{250, 100, 99}, Case{0, 0, 0}, Case{5, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.saved << " of " << c.price);
        // The save system is not restarted between cases, so every case writes its own amount,
        // even zero, over the one left by the case before.
        SaveController::GetSaveObject<BuyingPointSave>(UpgradePurchaseZoneBehavior::SaveHash(UpgradeType::Boat_L1_D2_N1))
            ->value = c.saved;
        UpgradesController::Reset();
        // StartUpgrades registers everything in upgrades, so without clearing, the previous case's
        // upgrade of the same type would be registered again beside the new one.
        upgrades.clear();
        specs.clear();
        MakeUpgrade(UpgradeType::Boat_L1_D2_N1, {0, c.price});
        StartUpgrades();
        UpgradePurchaseZoneBehavior& zone = MakeZone("Zone", {0, 0, 0});
        zone.Initialise(UpgradeType::Boat_L1_D2_N1);
        EXPECT_EQ(zone.AmountSpent(), c.expectedSpent);
        world->Destroy(&zone.gameObject());
        Step();
    }

    // A free stage: the player takes it on the first active frame without paying.
    UpgradesController::Reset();
    upgrades.clear();
    specs.clear();
    // The crew upgrade has a different save key from the boat used above, so none of those
    // payments carry over. The next stage costs 40, and with 30 in hand any slice taken would
    // show.
    UpgradePurchaseZoneBehavior& zone = StartZone({0, 0, 40});
    MakePlayer({0, 0, 0});
    SetMoney(30);
    ASSERT_TRUE(StepUntil([&] { return Crew().UpgradeLevel() == 1; }, 2.0));
    EXPECT_EQ(Money(), 30);
    EXPECT_EQ(zone.Cost(), 40);
}

TEST_F(ZonePaymentTest, OnlyThePlayerOccupiesTheZone) {
    UpgradePurchaseZoneBehavior& zone = StartZone({0, 100});
    PlayerBehavior& player = MakePlayer();
    Engine::GameObject* worker = MakeWalker({10, 0, 0});
    SetMoney(1000);
    Step();
    // The worker enters before the player and leaves while he is still inside, so both the entry
    // and the exit of another collider are tried.
    worker->transform().SetPosition({0, 0, 0});
    StepFrames(3);
    EXPECT_FALSE(zone.IsPlayerInPurchaseZoneFlag()) << "a worker inside blocks nobody";
    Move(player, {0.3f, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return Listed(player, zone); }, 0.5));
    worker->transform().SetPosition({10, 0, 0});
    StepFrames(3);
    EXPECT_TRUE(zone.IsPlayerInPurchaseZoneFlag()) << "the worker's exit is not the player's";
    EXPECT_TRUE(Listed(player, zone));
    ASSERT_TRUE(StepUntil([&] { return Crew().UpgradeLevel() == 1; }, 3.0));
}

TEST_F(ZonePaymentTest, AZoneThatIsHiddenOrDisabledNeverDrainsMoney) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        UpgradesController::Reset();
        upgrades.clear();
        specs.clear();
        UpgradePurchaseZoneBehavior& zone = StartZone({0, 1000});
        PlayerBehavior& player = MakePlayer({0, 0, 0});
        SetMoney(1000);
        ASSERT_TRUE(StepUntil([&] { return zone.AmountSpent() > 0; }, 2.0));
        if (way == 0) zone.DisableZone();
        if (way == 1) zone.Hide(true);
        if (way == 2) zone.gameObject().SetActive(false);
        EXPECT_FALSE(Listed(player, zone));
        EXPECT_FALSE(zone.IsPurchaseActive());
        // Taken after the zone is switched off, because the number of slices already paid depends
        // on the frames run so far.
        const int money = Money();
        StepSeconds(1.0);
        EXPECT_EQ(Money(), money);
        world->Destroy(&zone.gameObject());
        // Each pass makes its own player and zone at the origin, so both must be gone before the
        // next pass.
        world->Destroy(&player.gameObject());
        Step();
    }
}

TEST_F(ZonePaymentTest, AZoneActivatedUnderTheStandingPlayerWaitsForHimToStepOutAndIn) {
    MakeUpgrade(UpgradeType::PierWorkers_L1_D1_N1, {0, 100});
    StartUpgrades();
    UpgradePurchaseZoneBehavior& zone = MakeZone("Zone", {0, 0, 0});
    zone.Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    zone.DisableZone();
    PlayerBehavior& player = MakePlayer({0, 0, 0});
    SetMoney(1000);
    // Lets the player's presence inside the disabled zone settle, so that the activation finds him
    // already standing there.
    StepFrames(3);
    zone.ActivateFromProgress();
    StepSeconds(1.0);
    EXPECT_EQ(zone.AmountSpent(), 0);
    // At 10 m he is clear of both the trigger and the doubled box, and the frames that follow let
    // the exit register before he returns.
    Move(player, {10, 0, 0});
    StepFrames(3);
    Move(player, {0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return zone.AmountSpent() > 0; }, 2.0));
}

TEST_F(ZonePaymentTest, AZoneOfItsOwnSellsEachStageInTurnAndGoesAwayAfterTheLast) {
    UpgradePurchaseZoneBehavior& zone = StartZone({0, 50, 60});
    PlayerBehavior& player = MakePlayer({0, 0, 0});
    SetMoney(1000);
    EXPECT_EQ(zone.NextLevel(), 1);
    ASSERT_TRUE(StepUntil([&] { return Crew().UpgradeLevel() == 1; }, 2.0));
    EXPECT_TRUE(zone.gameObject().activeSelf());
    EXPECT_EQ(zone.NextLevel(), 2);
    EXPECT_EQ(zone.Cost(), 60);
    StepFrames(3);
    EXPECT_TRUE(zone.IsPlayerInPurchaseZoneFlag()) << "respawned under the player: he must step out and in";
    // The flag and the list differ here: he is inside, but the respawned stage may not charge him
    // until he has left and entered again.
    EXPECT_FALSE(Listed(player, zone));
    Move(player, {10, 0, 0});
    StepFrames(3);
    EXPECT_FALSE(zone.IsPlayerInPurchaseZoneFlag());
    Move(player, {0, 0, 0});
    StepFrames(3);
    EXPECT_TRUE(Listed(player, zone));
    ASSERT_TRUE(StepUntil([&] { return Crew().UpgradeLevel() == 2; }, 3.0)) << zone.AmountSpent() << " " << Money();
    EXPECT_FALSE(zone.gameObject().activeSelf());
    EXPECT_TRUE(zone.IsFinished());
    EXPECT_EQ(Money(), 1000 - 50 - 60);
    // One event is sent for each completed stage with its full price, not one for each slice. Both
    // carry the same item type because one zone sold them.
    EXPECT_EQ(ResourceEvents(), (std::vector<std::string>{"Sink:Zone Worker 01:50", "Sink:Zone Worker 01:60"}));
}

TEST_F(ZonePaymentTest, AZoneOfAnUnregisteredUpgradeIsLoggedAndStaysAway) {
    StartUpgrades();
    UpgradePurchaseZoneBehavior& zone = MakeZone("Zone", {0, 0, 0});
    zone.Initialise(UpgradeType::MarketStall_L1_D2_N1);
    EXPECT_TRUE(log.Contains("[Perks]: Upgrade with type MarketStall_L1_D2_N1 isn't registered!"));
    EXPECT_FALSE(zone.gameObject().activeSelf());
    EXPECT_FALSE(zone.IsBuyingPointActivated());
    // A later call from the progression must not bring the zone back, as it has no upgrade to
    // sell.
    zone.ActivateFromProgress();
    EXPECT_FALSE(zone.gameObject().activeSelf());
}

// A premium stage is sold in the premium zone only: the progression or a tutorial showing the
// zone leaves it away, so its price is never taken in money here.
TEST_F(ZonePaymentTest, AZoneWhoseNextStageIsPremiumStaysAwayWhenTheProgressionShowsIt) {
    auto upgrade = MakeUpgrade(UpgradeType::PierWorkers_L1_D1_N1, {0, 50});
    // Set on the object the registry will share, before the zone picks its stage. RestartRun would
    // lose it, since specs keep only types and prices.
    upgrade->upgrades[1].isPremium = true;
    StartUpgrades();
    UpgradePurchaseZoneBehavior& zone = MakeZone("PierWorkers_L1_D1_N1", {0, 0, 0});
    zone.Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    MakePlayer({0, 0, 0});
    SetMoney(1000);
    zone.ActivateFromProgress();
    StepSeconds(2);
    EXPECT_FALSE(zone.IsBuyingPointActivated());
    EXPECT_FALSE(zone.gameObject().activeSelf());
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(Crew().UpgradeLevel(), 0);
}

TEST_F(ZonePaymentTest, ThePreviewShowsWithinItsDistanceOfThePlayerAndOnlyForAShowingZone) {
    UpgradePurchaseZoneBehavior& zone = StartZone({0, 100});
    UpgradePurchaseZoneBehavior& hidden = MakeZone("Hidden", {1, 0, 0});
    hidden.Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    hidden.SetIsShowing(false);
    // With height counted the distance would be the root of 25 + 141.6, about 12.9, which is
    // beyond the 12.5 that hides the preview below. Only the flat 11.9 lets it show.
    PlayerBehavior& player = MakePlayer({0, 5, 11.9f});
    DistanceToggle::Initialise(&player.transform());
    StepFrames(6);
    EXPECT_TRUE(zone.IsVisible()) << "heights do not count";
    EXPECT_FALSE(hidden.IsVisible());
    Move(player, {0, 0, 12.5f});
    StepFrames(6);
    EXPECT_FALSE(zone.IsVisible());

    const int count = DistanceToggle::Count();
    DistanceToggle::RemoveObject(&zone);
    DistanceToggle::RemoveObject(&zone);
    EXPECT_EQ(DistanceToggle::Count(), count - 1) << "a second removal finds nothing";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
