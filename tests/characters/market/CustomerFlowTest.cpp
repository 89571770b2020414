/*
 * Runs customers through the whole market in simulated time: they take a place at a stall, fill
 * their stack, walk to the counter, pay, swap the goods for a box and go back to their pool. The
 * tests wait for changes of marketState under a time limit and compare places, item pools and the
 * money stack around them. One long test lets the spawner supply the customers. The last group
 * starts without a navigation mesh, to check when a customer's agent is woken.
 */
#include <glm/geometric.hpp>

#include "engine/ui/Text.h"
#include "progression/ui/CarUIIndicator.h"
#include "tests/characters/market/MarketFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

// The mesh is built after the market, so agents can walk from the first step;
// CustomersBeforeTheMesh leaves the build to its tests.
class MarketCustomers : public MarketTest {
protected:
    void SetUp() override {
        MakeMarket();
        BuildNavMesh();
    }
};

TEST_F(MarketCustomers, ACustomerFillsAtTheStallPaysForWhatItCarriesAndLeavesWithABox) {
    FillStall(0, 6);
    MarketCustomerBehavior* c = SpawnCustomer();
    ASSERT_EQ(c->stallID, 0);
    EXPECT_EQ(c->marketState, MarketState::MovingToTheStall);
    EXPECT_EQ(OccupiedPlaces(0), 1);

    ASSERT_TRUE(StepUntil([&] { return c->marketState == MarketState::MovingToTheCounter; }, 20));
    EXPECT_EQ(c->Storage()->Count(), 3);
    EXPECT_EQ(c->Storage()->CurrentResourceType(), ResourceType::Fish_1);
    EXPECT_EQ(StallOf(0)->StorageCount(), 3);
    EXPECT_EQ(OccupiedPlaces(0), 0);
    // The customer stops counting for the spawner as soon as it leaves the stall, long before it
    // is back in its pool.
    EXPECT_EQ(spawner->activeMarketCustomers, 0);
    EXPECT_TRUE(spawner->customersList.empty());

    ASSERT_TRUE(StepUntil([&] { return c->marketState == MarketState::Packaging; }, 20));
    // Paid on arrival, before anything is packed: 3 live fish at 4 + 3.
    EXPECT_EQ(stack->Amount(), 3 * (kFishPrice + 3));
    EXPECT_TRUE(counter->IsBusy());
    EXPECT_EQ(counter->Customer(), c);

    ASSERT_TRUE(StepUntil([&] { return c->marketState == MarketState::Leaving; }, 10));
    EXPECT_FALSE(counter->IsBusy());
    EXPECT_EQ(c->Storage()->Count(), 1);
    EXPECT_EQ(c->Storage()->CurrentResourceType(), ResourceType::Box);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 3);  // the stall's three; the packed ones went back

    ASSERT_TRUE(StepUntil([&] { return !c->gameObject().activeSelf(); }, 30));
    EXPECT_EQ(ActiveCustomers(), 0);
    EXPECT_EQ(ActiveItems(ResourceType::Box), 0);
    // Still the 21 paid on arrival: neither the handover nor the exit pays again.
    EXPECT_EQ(stack->Amount(), 21);
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

// A customer's badge counts what it carries of what it wants, and goes away as it leaves the stall.
TEST_F(MarketCustomers, ACustomersBadgeCountsWhatItCarriesOfWhatItWantsUntilItLeavesTheStall) {
    FillStall(0, 6);
    MarketCustomerBehavior* c = SpawnCustomer();
    CarUIIndicator* badge = c->indicator.get();
    ASSERT_NE(badge, nullptr);
    // The height ranges in the stall and customer templates both run from 3 to 3, so the wanted
    // number does not depend on the draw.
    EXPECT_EQ(badge->capacity->text(), "0/3");
    EXPECT_TRUE(badge->IsShowing());
    ASSERT_TRUE(StepUntil([&] { return c->marketState == MarketState::MovingToTheCounter; }, 20));
    EXPECT_EQ(badge->capacity->text(), "3/3");
    EXPECT_FALSE(badge->IsShowing());
}

TEST_F(MarketCustomers, ASecondCustomerQueuesBehindTheOneBeingServed) {
    FillStall(0, 6);
    MarketCustomerBehavior* first = SpawnCustomer({-1, 0, -14});
    MarketCustomerBehavior* second = SpawnCustomer({1, 0, -14});
    ASSERT_TRUE(StepUntil([&] { return first->marketState == MarketState::Packaging || second->marketState == MarketState::Packaging; }, 30));
    MarketCustomerBehavior* served = counter->Customer();
    // Either customer may reach the counter first, so the test asks the counter whom it serves
    // instead of relying on the spawn order.
    MarketCustomerBehavior* waiting = served == first ? second : first;
    ASSERT_NE(served, nullptr);
    ASSERT_TRUE(StepUntil([&] { return waiting->marketState == MarketState::MovingToTheCounter; }, 10));
    // One more step lets the waiting customer choose its spot in the queue before its destination
    // is read.
    Step();
    ASSERT_TRUE(counter->IsBusy());
    ASSERT_EQ(counter->Customer(), served);
    // The queue spot lies 2.5 units behind the served customer, measured against the way it faces.
    const Vector3 expected = served->transform().position() - served->transform().forward() * 2.5f;
    EXPECT_LT(glm::distance(waiting->agent->destination(), expected), 0.05f);
    ASSERT_TRUE(StepUntil([&] { return waiting->marketState == MarketState::Leaving; }, 30));
    EXPECT_EQ(stack->Amount(), 2 * 3 * (kFishPrice + 3));
    ASSERT_TRUE(StepUntil([&] { return ActiveCustomers() == 0; }, 30));
    EXPECT_EQ(ActiveItems(ResourceType::Box), 0);
}

TEST_F(MarketCustomers, ManyCustomersLeakNoPlaceAndNoItem) {
    spawner->maxMarketCustomers = 3;
    // The test spawns nobody itself; from here on the spawner supplies the customers, with the
    // limit set to three.
    market->EnableNavMeshComponents();
    for (double t = 0; t < 240; t += 1.0 / 30) {
        StallBehavior* stall = StallOf(0);
        // Refilled only below 3, so the stall holds at most 2 + 4 = 6 fish, within its ten places.
        if (stall->StorageCount() < 3) stall->FillStorage(4);
        Step(1.0 / 30);
    }
    // Each customer pays 3 * 7 = 21, so the division gives the number that paid; more than 20
    // means at least 441 on the stack.
    const int served = stack->Amount() / (3 * (kFishPrice + 3));
    EXPECT_GT(served, 20);
    int atStall = 0;
    for (const auto& h : spawner->customersList) {
        ASSERT_TRUE(h.get());
        atStall += h->marketState == MarketState::MovingToTheStall || h->marketState == MarketState::WaitingForTheStorageFill;
    }
    // The stall has three customer places, so the number at the stall is capped at 3 before the
    // comparison.
    EXPECT_EQ(OccupiedPlaces(0), std::min(atStall, 3));
    EXPECT_EQ(spawner->activeMarketCustomers, static_cast<int>(spawner->customersList.size()));
    // Every fish out of its pool is on the stall or in a customer's stack.
    int carried = 0;
    for (auto* c : world->FindObjectsOfType<MarketCustomerBehavior>())
        if (c->Storage()->CurrentResourceType() == ResourceType::Fish_1) carried += c->Storage()->Count();
    // Fish held by the packer have left the customer's stack but are not yet back in their pool,
    // hence the third term.
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), StallOf(0)->StorageCount() + carried + static_cast<int>(packer->fishes.size()));
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

TEST_F(MarketCustomers, ARetargetedCustomerHandsItsPlaceBackFirst) {
    MarketCustomerBehavior* c = SpawnCustomer();  // the stall is empty: it waits
    ASSERT_TRUE(StepUntil([&] { return c->marketState == MarketState::WaitingForTheStorageFill; }, 20));
    // Each update makes the customer choose a stall again. If it took a new place without giving
    // up the old one, the five rounds would use up all three places.
    for (int i = 0; i < 5; ++i) {
        spawner->OnMarketUpdated();
        StepFrames(3);
    }
    EXPECT_EQ(OccupiedPlaces(0), 1);
    ASSERT_TRUE(StepUntil([&] { return c->marketState == MarketState::WaitingForTheStorageFill; }, 20));
    FillStall(0, 3);
    ASSERT_TRUE(StepUntil([&] { return c->marketState == MarketState::MovingToTheCounter; }, 5));
    EXPECT_EQ(OccupiedPlaces(0), 0);
}

TEST_F(MarketCustomers, CustomersOfAnUpgradedStallTakePlacesAtTheNewOne) {
    MarketCustomerBehavior* a = SpawnCustomer({-1, 0, -14});
    MarketCustomerBehavior* b = SpawnCustomer({1, 0, -14});
    ASSERT_TRUE(StepUntil([&] {
        return a->marketState == MarketState::WaitingForTheStorageFill && b->marketState == MarketState::WaitingForTheStorageFill;
    }, 20));
    BuyStallUpgrade(0);
    EXPECT_EQ(OccupiedPlaces(0), 0);
    // Customers move over after a delay of between 0.2 and 0.3 seconds: the new places are still
    // free at the first check and two are taken at the second.
    StepSeconds(0.2);
    EXPECT_EQ(OccupiedPlaces(0), 0);
    StepSeconds(0.1);
    EXPECT_EQ(OccupiedPlaces(0), 2);
    EXPECT_EQ(a->marketState, MarketState::MovingToTheStall);
    FillStall(0, 6);
    ASSERT_TRUE(StepUntil([&] { return ActiveCustomers() == 0; }, 60));
    EXPECT_EQ(OccupiedPlaces(0), 0);
    EXPECT_EQ(stack->Amount(), 2 * 3 * (kFishPrice + 3));
}

TEST_F(MarketCustomers, AFullCustomerThatIsRetargetedGoesOnToPay) {
    MarketCustomerBehavior* c = SpawnCustomer();
    // Three fish fill the stack, so the retarget must send the customer to the counter instead of
    // giving it a place.
    c->Storage()->StoreInstant(ResourceManager::GetResources(ResourceType::Fish_1, 3));
    spawner->OnMarketUpdated();
    EXPECT_EQ(c->marketState, MarketState::MovingToTheCounter);
    EXPECT_EQ(OccupiedPlaces(0), 0);
    ASSERT_TRUE(StepUntil([&] { return c->marketState == MarketState::Leaving; }, 30));
    EXPECT_EQ(stack->Amount(), 3 * (kFishPrice + 3));
}

TEST_F(MarketCustomers, ACustomerTakenBackBeforeItLeftItsStallFreesItsPlaceAndCount) {
    MarketCustomerBehavior* c = SpawnCustomer();
    ASSERT_EQ(OccupiedPlaces(0), 1);
    c->ResetCustomer();
    EXPECT_EQ(OccupiedPlaces(0), 0);
    EXPECT_EQ(spawner->activeMarketCustomers, 0);
    EXPECT_TRUE(spawner->customersList.empty());
}

class CustomersBeforeTheMesh : public MarketTest {
protected:
    void SetUp() override { MakeMarket(); }
};

TEST_F(CustomersBeforeTheMesh, ACustomerWaitsForTheMeshAndStartsWhereItStands) {
    MarketCustomerBehavior* c = SpawnCustomer({2, 0, -12});
    StepFrames(5);
    EXPECT_FALSE(c->agent->enabled());
    EXPECT_EQ(c->transform().position(), Vector3(2, 0, -12));
    BuildNavMesh();
    EXPECT_TRUE(c->agent->enabled());
    EXPECT_TRUE(c->agent->isOnNavMesh());
    const Vector3 at = c->transform().position();
    // The height is left out of the comparison, since joining the mesh may shift the customer
    // slightly up or down.
    EXPECT_LT(glm::distance(Vector3(at.x, 0, at.z), Vector3(2, 0, -12)), 0.1f);
    ASSERT_TRUE(StepUntil([&] { return c->marketState == MarketState::WaitingForTheStorageFill; }, 20));
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

TEST_F(CustomersBeforeTheMesh, APooledCustomerIsNotWokenByTheMesh) {
    MarketCustomerBehavior* c = SpawnCustomer();
    c->ResetCustomer();
    BuildNavMesh();
    EXPECT_FALSE(c->agent->enabled());
    c->OnNavMeshUpdated();  // a late wake-up of a customer back in its pool
    EXPECT_FALSE(c->agent->enabled());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
