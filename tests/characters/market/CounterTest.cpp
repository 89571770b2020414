/*
 * Drives the market counter by hand, without a navigation mesh: a pooled customer is placed at the
 * counter point with goods already stacked, and the test itself passes it to ProcessCustomer.
 * Payment lands on the money stack at once, while packing and handing over the box need simulated
 * time, so the tests step the world between checks. The counter, packer, stack and pools are those
 * the fixture builds before each test.
 */
#include "characters/market/BoxResourceBehavior.h"
#include "tests/characters/market/MarketFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

class Counter : public MarketTest {
protected:
    void SetUp() override { MakeMarket(); }

    // A customer standing at the counter point, carrying `count` items of the kind it wanted.
    MarketCustomerBehavior* CustomerAtCounter(ResourceType type, int count) {
        Engine::GameObject* go = customerPool->GetPooledObject(true);
        auto* c = go->GetComponent<MarketCustomerBehavior>();
        c->Spawn(counter->CounterPosition(), false);
        c->marketplace = market;
        c->marketState = MarketState::MovingToTheCounter;
        // The height is pinned to the number of items before the goods go in, because the payment
        // follows the drawn height; with both equal, 5 live fish must cost 5 * 7 = 35.
        c->Storage()->ResetCustomHeight(DuoInt(count));
        c->Storage()->StoreInstant(ResourceManager::GetResources(type, count));
        return c;
    }
};

TEST_F(Counter, PaysThePriceOfTheCarriedKindTimesTheDrawnHeightOnArrival) {
    const struct {
        ResourceType type;
        int count;
        int paid;
    } cases[] = {{ResourceType::Fish_1, 5, 5 * (kFishPrice + 3)}, {ResourceType::Fish_1_Dead, 5, 5 * kFishPrice},
                 {ResourceType::Fish_1_Dead, 1, kFishPrice}};
    // The stack is not emptied between the cases, so the expected amounts add up: 35, then 35 + 20
    // = 55, then 55 + 4 = 59.
    int total = 0;
    for (const auto& c : cases) {
        MarketCustomerBehavior* customer = CustomerAtCounter(c.type, c.count);
        counter->ProcessCustomer(customer);
        total += c.paid;
        EXPECT_EQ(stack->Amount(), total) << ResourceTypeName(c.type) << " x" << c.count;
        EXPECT_TRUE(packer->boxAvailable);  // paid before the box closes
        counter->Clear();
        StepFrames(1);
    }
}

TEST_F(Counter, AKindWithoutDataIsLoggedAndCostsNothing) {
    // Both kinds have the same price in the fixture's item table, so the extra 3 for live fish
    // comes from the pricing code, not from the data.
    EXPECT_EQ(MarketCounterBehavior::GetProductPrice(ResourceType::Fish_1), kFishPrice + 3);
    EXPECT_EQ(MarketCounterBehavior::GetProductPrice(ResourceType::Fish_1_Dead), kFishPrice);
    // Emptied so that the message looked for below can only come from the Fish_2 call.
    log.Clear();
    EXPECT_EQ(MarketCounterBehavior::GetProductPrice(ResourceType::Fish_2), 0);
    EXPECT_TRUE(log.Contains("[Market Counter]: There is no resource data for Fish_2, the goods are free"));
}

TEST_F(Counter, PacksTheGoodsIntoABoxAndHandsItOver) {
    MarketCustomerBehavior* customer = CustomerAtCounter(ResourceType::Fish_1, 3);
    counter->ProcessCustomer(customer);
    EXPECT_TRUE(counter->IsBusy());
    EXPECT_TRUE(packer->boxAvailable);
    EXPECT_FALSE(packer->IsFull());
    ASSERT_TRUE(StepUntil([&] { return customer->marketState == MarketState::Leaving; }, 5));
    EXPECT_FALSE(counter->IsBusy());
    EXPECT_EQ(counter->Customer(), nullptr);
    EXPECT_TRUE(packer->IsFull());
    EXPECT_TRUE(packer->fishes.empty());
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0);
    EXPECT_EQ(customer->Storage()->CurrentResourceType(), ResourceType::Box);
    EXPECT_TRUE(customer->Storage()->IsLocked());
    EXPECT_FALSE(customer->trigger->enabled());
    StepSeconds(0.4);
    EXPECT_NEAR(customer->Storage()->slots[0]->item->transform().localScale().x, BoxResourceBehavior::SHRINK_SCALE, 1e-4f);
}

TEST_F(Counter, ClearingDropsThePendingCloseCheck) {
    MarketCustomerBehavior* customer = CustomerAtCounter(ResourceType::Fish_1, 3);
    counter->ProcessCustomer(customer);
    counter->Clear();
    EXPECT_FALSE(customer->gameObject().activeSelf());
    EXPECT_EQ(ActiveItems(ResourceType::Box), 0);
    EXPECT_FALSE(counter->IsBusy());
    // Longer than the 0.2 seconds a box stays open, so a check left over from the cleared customer
    // would have run by now.
    StepSeconds(0.5);
    EXPECT_FALSE(packer->checkForFlying);

    // The next customer's box stays open for its own 0.2 seconds.
    MarketCustomerBehavior* next = CustomerAtCounter(ResourceType::Fish_1, 3);
    counter->ProcessCustomer(next);
    Step();
    EXPECT_TRUE(packer->boxAvailable);
    EXPECT_EQ(next->marketState, MarketState::MovingToTheCounter);
}

TEST_F(Counter, ABoxTheCustomerCannotTakeGoesBackToItsPool) {
    MarketCustomerBehavior* customer = CustomerAtCounter(ResourceType::Fish_1, 3);
    customer->Storage()->LockStorage();  // nothing leaves the stack: it is still full at the close
    counter->ProcessCustomer(customer);
    // Fetched while the packer still holds the box, so that the checks after the close look at
    // this same object.
    BoxResourceBehavior* box = packer->box.get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(StepUntil([&] { return customer->marketState == MarketState::Leaving; }, 2));
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(ActiveItems(ResourceType::Box), 0);
    EXPECT_FALSE(counter->IsBusy());
    EXPECT_EQ(customer->Storage()->Count(), 3);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
