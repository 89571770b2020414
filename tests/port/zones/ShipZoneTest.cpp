/*
 * Drives a boat purchase from the player's payment to the installed part and checks how zone,
 * upgrade level and money agree afterwards. StartShipZone loads the asset, starts the registry and
 * initialises the zone last, since the zone takes its stage and price from the registered upgrade.
 * The installed counter rises through the zone's callback, and the tests wait on it because the
 * part arrives some frames after the payment begins.
 */
#include <gtest/gtest.h>

#include "port/shipchoice/ShipUpgradeManager.h"
#include "port/upgrades/ShipUpgrade.h"
#include "tests/port/zones/PurchaseFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The boat's zone sells the stage after its hull; with no ship docked the part choice takes its
// first option at once.
class ShipZoneTest : public PurchaseTest {
protected:
    ShipZoneTest() { ShipUpgradeManager::Reset(); }
    ~ShipZoneTest() override { ShipUpgradeManager::Reset(); }
    MultiUpgradePurchaseZoneBehavior& StartShipZone() {
        AddAsset("Boat", kShipAsset);
        // Goes into upgrades but not into specs, so RestartRun, which rebuilds from specs, would
        // not bring the boat back.
        upgrades.push_back(Load<BaseUpgrade>("Boat"));
        StartUpgrades();
        auto& zone = MakeZone<MultiUpgradePurchaseZoneBehavior>("Boat_L1_D1_N1", {0, 0, 0});
        zone.Initialise(UpgradeType::Boat_L1_D1_N1);
        zone.OnShipPartInstalled.Add([this] { ++installed; });
        return zone;
    }
    static ShipUpgrade& Boat() { return *UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::Boat_L1_D1_N1); }
    int installed = 0;
};

TEST_F(ShipZoneTest, PayingTheBoatsPriceInstallsTheChosenPartAndOffersTheNextStage) {
    MultiUpgradePurchaseZoneBehavior& zone = StartShipZone();
    EXPECT_EQ(Boat().UpgradeLevel(), 1) << "the hull comes with a new save";
    EXPECT_EQ(zone.NextLevel(), 2);
    EXPECT_EQ(zone.Cost(), 300);
    ASSERT_NE(zone.MultiChoiceUpgrade(), nullptr);
    PlayerBehavior& player = MakePlayer({0, 0, 0});
    SetMoney(1000);
    // At a fiftieth of 300 a slice is 6, so some 50 paying frames follow the standing delay.
    ASSERT_TRUE(StepUntil([&] { return installed == 1; }, 3.0));
    EXPECT_TRUE(log.Contains("[Ship Upgrade Manager]: Ship with type Boat_L1_D1_N1 isn't registered!"));
    EXPECT_EQ(Boat().UpgradeLevel(), 2);
    EXPECT_EQ(Money(), 700);
    EXPECT_EQ(zone.AmountSpent(), 0);
    EXPECT_FALSE(zone.IsBought());
    EXPECT_EQ(zone.Cost(), 600) << "respawned for the last stage";
    EXPECT_FALSE(Listed(player, zone));
    EXPECT_EQ(ResourceEvents(), (std::vector<std::string>{"Sink:Zone Boat 01:300"}));
}

TEST_F(ShipZoneTest, APaymentCompleteBeforeTheChoiceLeavesOneToPayAfterARestart) {
    // Written before the zone starts, so that it finds the payment when it initialises. 300 is the
    // full price of stage 2, marked bought while the boat is still at level 1.
    SaveController::GetSaveObject<BuyingPointSave>(UpgradePurchaseZoneBehavior::SaveHash(UpgradeType::Boat_L1_D1_N1))
        ->value = 300;
    SaveController::GetSaveObject<BuyingPointSave>(UpgradePurchaseZoneBehavior::SaveHash(UpgradeType::Boat_L1_D1_N1))
        ->isBought = true;
    MultiUpgradePurchaseZoneBehavior& zone = StartShipZone();
    EXPECT_EQ(zone.AmountLeft(), 1);
    MakePlayer({0, 0, 0});
    SetMoney(1);
    ASSERT_TRUE(StepUntil([&] { return installed == 1; }, 3.0));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Boat().UpgradeLevel(), 2);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
