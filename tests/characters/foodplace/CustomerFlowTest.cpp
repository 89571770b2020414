// Food customers: the wait for a table, the walk to a seat, the dishes eaten one by one, the
// pay for the whole order and the way back to the pool.
#include <gtest/gtest.h>

#include <set>

#include "progression/ui/CarUIIndicator.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"
#include "tests/characters/foodplace/FoodPlaceFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using State = FoodPlaceCustomerBehavior::FoodPlaceState;

class CustomerFlowTest : public FoodPlaceTest {
protected:
    // The cast is unchecked and FillStorage belongs to the chaotic pile, so the table's dish
    // storage must be of that type, as the fixture's template makes it.
    void PutDishes(FoodPlaceTable* table, int count) {
        static_cast<ResourcePileChaoticBehavior*>(table->DishesStorage())->FillStorage(ResourceType::Sushi_1, count);
    }
};

// The bar's order range is 2 to 2, so the order is known beforehand. The dishes come in two
// separate helpings, which shows that the first one is eaten but not paid for, and that the
// payment of 2 * kDishPrice comes once, with the second.
TEST_F(CustomerFlowTest, ACustomerSitsEatsItsOrderOneDishAtATimeAndPaysOnceForAllOfIt) {
    BuildNavMesh();
    MakeFoodPlace();
    FoodPlaceCustomerBehavior* customer = SpawnCustomer();
    ASSERT_EQ(customer->FoodRequirement, 2);
    CarUIIndicator* badge = customer->indicator.get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->MaxCapacity(), 2);
    EXPECT_EQ(customer->State, State::WaitingForEmptyTable);

    // A dish put down while the customer walks waits on the table.
    Step(0.02);
    Step(0.02);
    ASSERT_EQ(customer->State, State::MovingToTheTable);
    PutDishes(TableAt(0), 1);
    ASSERT_TRUE(StepUntil([&] { return customer->FoodReceived == 1; }, 15)) << LogText();
    EXPECT_EQ(customer->State, State::Eating);
    EXPECT_EQ(TableAt(0)->DishesCount(), 0);
    EXPECT_EQ(stack->Amount(), 0) << "nothing paid before the last dish";
    EXPECT_TRUE(Bar()->HasAvailableTableExtractor()) << "it waits for one more dish";

    // Four times the 0.5 s needed to eat a dish, so any step that didn't depend on a new dish
    // would have happened by now.
    StepSeconds(2);
    EXPECT_EQ(customer->State, State::Eating) << "it waits for ever for the rest";
    EXPECT_EQ(stack->Amount(), 0);
    PutDishes(TableAt(0), 1);
    ASSERT_TRUE(StepUntil([&] { return stack->Amount() > 0; }, 5)) << LogText();
    EXPECT_EQ(stack->Amount(), 2 * kDishPrice);
    EXPECT_EQ(customer->FoodReceived, 2);
    EXPECT_FALSE(TableAt(0)->IsOcupied()) << "the table is free as it leaves";
    EXPECT_EQ(spawner->ActiveFoodCustomers(), 0) << "a paying customer no longer counts";

    // The customer left the spawner's count when it paid, but its object stays active until it has
    // walked away.
    ASSERT_TRUE(StepUntil([&] { return !customer->gameObject().activeSelf(); }, 20)) << LogText();
    EXPECT_EQ(customer->State, State::None);
    EXPECT_EQ(stack->Amount(), 2 * kDishPrice) << "paid once";
    EXPECT_EQ(ActiveItems(ResourceType::Sushi_1), 0) << "eaten dishes went back to their pool";
}

// Forty draws from three possible sizes make it very unlikely that one never comes up, and the
// fixture's fixed random seed keeps the draws repeatable. The set drops the repeats.
TEST_F(CustomerFlowTest, OrdersCoverTheBarsRangeWithBothEnds) {
    BuildNavMesh();
    MakeFoodPlace();
    Bar()->clientOrderSize = DuoInt(2, 4);
    std::set<int> sizes;
    for (int i = 0; i < 40; ++i) {
        FoodPlaceCustomerBehavior* customer = SpawnCustomer();
        sizes.insert(customer->FoodRequirement);
        // Each customer is reset before the next is spawned, so they don't pile up in the pool or
        // the spawner's count.
        customer->ResetCustomer();
    }
    EXPECT_EQ(sizes, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(spawner->ActiveFoodCustomers(), 0);
    EXPECT_EQ(ActiveCustomers(), 0);
}

// Both customers are spawned before a frame runs, so they compete for the one open table. The one
// left over must keep asking, since unlocking the second table is the only thing that changes for
// it.
TEST_F(CustomerFlowTest, ASecondCustomerWaitsForATableAndTakesTheOneThatUnlocks) {
    BuildNavMesh();
    MakeFoodPlace();
    FoodPlaceCustomerBehavior* first = SpawnCustomer({-2, 0, -10});
    FoodPlaceCustomerBehavior* second = SpawnCustomer({2, 0, -10});
    StepSeconds(1);
    EXPECT_EQ(first->Table(), TableAt(0));
    EXPECT_EQ(second->State, State::WaitingForEmptyTable) << "the locked table is never chosen";
    EXPECT_EQ(second->Table(), nullptr);

    TableAt(1)->OnObjectUnlocked(LockedByXPItem::FoodPlaceTable_L1_D3_N2);
    Step(0.02);
    EXPECT_EQ(second->Table(), TableAt(1));
    ASSERT_TRUE(StepUntil([&] { return second->State == State::Eating; }, 15)) << LogText();
    EXPECT_TRUE(TableAt(1)->IsOcupied());
}

// Switches the object off directly instead of calling ResetCustomer, and checks without a further
// frame, so the table must be released by the disabling itself.
TEST_F(CustomerFlowTest, ACustomerTakenBackToItsPoolFreesItsTable) {
    BuildNavMesh();
    MakeFoodPlace();
    FoodPlaceCustomerBehavior* customer = SpawnCustomer();
    StepSeconds(0.5);
    ASSERT_TRUE(TableAt(0)->IsOcupied());
    customer->gameObject().SetActive(false);
    EXPECT_FALSE(TableAt(0)->IsOcupied());
    EXPECT_EQ(spawner->ActiveFoodCustomers(), 0);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
