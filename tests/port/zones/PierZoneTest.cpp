#include <gtest/gtest.h>

#include "port/level/LevelData.h"
#include "port/level/LevelSave.h"
#include "port/zones/PierPurchaseZoneBehaviour.h"
#include "tests/port/zones/PurchaseFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

TEST_F(PurchaseTest, ThePierZoneSellsEachNextPierInTurnAndGoesAwayAfterTheLast) {
    LevelData level;
    level.levelID = 1;
    level.piersData.resize(3);
    level.piersData[1].price = 500;
    level.piersData[2].price = 1500;
    auto save = std::make_shared<LevelSave>();
    auto& zone = MakeZone<PierPurchaseZoneBehaviour>("Pier Zone", {0, 0, 0});
    zone.Init(&level, save);
    EXPECT_EQ(zone.Cost(), 500);
    // Nothing in the base zone puts it on offer, so no trigger entry lists it: its owner pays.
    EXPECT_FALSE(zone.IsBuyingPointActivated());
    Step();  // the publisher's service is ready
    zone.Spend(500);
    EXPECT_EQ(save->openedPier, 1);
    EXPECT_EQ(zone.Cost(), 1500) << "the next pier is on sale at once";
    EXPECT_EQ(zone.AmountSpent(), 0);
    EXPECT_TRUE(zone.gameObject().activeSelf());
    zone.Spend(1000);
    EXPECT_EQ(save->openedPier, 1);
    zone.Spend(500);
    EXPECT_EQ(save->openedPier, 2);
    EXPECT_TRUE(zone.IsFinished());
    EXPECT_FALSE(zone.gameObject().activeSelf());
    EXPECT_EQ(ResourceEvents(), (std::vector<std::string>{"Sink:Pier Purchase 02:500", "Sink:Pier Purchase 03:1500"}));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
