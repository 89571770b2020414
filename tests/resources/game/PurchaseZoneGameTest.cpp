// The real game from the two-piers save: every purchase zone of the level shows the price left
// to pay over a ring that fills as money goes in, and has a point beside it for a money can.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class PurchaseZoneGameTest : public LevelGameTest {};

TEST_F(PurchaseZoneGameTest, AZoneShowsWhatIsLeftToPayAndFillsItsRingAsMoneyGoesIn) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    StepSeconds(2, kDt);
    UpgradePurchaseZoneBehavior* zone = nullptr;
    const auto zones = world->FindObjectsOfType<UpgradePurchaseZoneBehavior>(true);
    ASSERT_FALSE(zones.empty());
    for (UpgradePurchaseZoneBehavior* z : zones) {
        SCOPED_TRACE(z->gameObject().name());
        EXPECT_TRUE(z->amountText && z->fillImage && z->moneyRVPosition) << "a zone without its price, ring or can point";
        if (z->moneyRVPosition)
            EXPECT_GT(glm::distance(z->MoneyRVPosition(), z->transform().position()), 2.0f) << "the can stands beside the zone";
        if (!zone && z->IsBuyingPointActivated() && z->gameObject().activeInHierarchy() && z->Cost() >= 20) zone = z;
    }
    ASSERT_NE(zone, nullptr) << "an open zone to pay into";
    // The save may hold a zone part paid; what shows is what is left.
    const int spent = zone->AmountSpent();
    ASSERT_LT(spent, zone->Cost() - 1);
    EXPECT_EQ(zone->amountText->text(), CurrenciesHelper::Format(zone->Cost() - spent));
    EXPECT_NEAR(zone->fillImage->fillAmount(), static_cast<float>(spent) / static_cast<float>(zone->Cost()), 1e-4f);

    // Half of what is left: the player pays it all in and the zone waits for the rest.
    const int half = (zone->Cost() - spent) / 2;
    CurrenciesController::Set(Currency::Type::Money, half, true);
    Teleport(zone->transform().position());
    ASSERT_TRUE(StepUntil([] { return CurrenciesController::Get(Currency::Type::Money) == 0; }, 10, kDt)) << Errors();
    EXPECT_EQ(zone->AmountSpent(), spent + half);
    EXPECT_EQ(zone->amountText->text(), CurrenciesHelper::Format(zone->Cost() - spent - half));
    EXPECT_NEAR(zone->fillImage->fillAmount(), static_cast<float>(spent + half) / static_cast<float>(zone->Cost()), 1e-4f);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
