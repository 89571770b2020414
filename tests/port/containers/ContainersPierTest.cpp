/*
 * Tests a containers pier from opening to clearing: where its containers stand, which zone a
 * carrier is sent to, which stack is paid, and what an upgrade, a fish change or a clear does to a
 * load. The fixture wires a complete pier by hand but does not call Init, so each test chooses
 * whether the pier starts open or closed. Unlock brings in the second container, and Choices
 * samples the pier's zone picks. Changes that take time are awaited with StepUntil, while checks
 * made without a step show what must happen inside the call itself.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "tests/port/containers/ContainersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The first dock with its two delivery zones, park places, second money stack and lock badge.
class ContainersPierTest : public ContainersTest {
protected:
    ContainersPierTest() {
        // With activation held back, the pier wakes only after its zones, parks, stacks, lock and
        // dock number are all set.
        world->SuspendActivation();
        root = Create("Containers Pier");
        pier = root->AddComponent<ContainersPierBehavior>();
        auto* firstZoneObject = Create("First Container Zone", &root->transform());
        firstZoneObject->transform().SetPosition({0, 0, 0});
        auto* secondZoneObject = Create("Second Container Zone", &root->transform());
        // The centres are 10 apart and the boxes 3 wide, so the zones span -1.5 to 1.5 and 8.5 to
        // 11.5, and a worker can stand in only one of them.
        secondZoneObject->transform().SetPosition({10, 0, 0});
        for (Engine::GameObject* go : {firstZoneObject, secondZoneObject}) {
            auto* box = go->AddComponent<Engine::BoxCollider>();
            // A trigger reports who enters without blocking them.
            box->SetIsTrigger(true);
            box->SetSize({3, 2, 3});
            go->AddComponent<EntityStorageExtractorBehavior>()->supportedEntities = static_cast<EntityType>(3);
        }
        pier->firstContainerExtractorBehavior = firstZoneObject->GetComponent<EntityStorageExtractorBehavior>();
        pier->secondContainerExtractorBehavior = secondZoneObject->GetComponent<EntityStorageExtractorBehavior>();
        auto* park1 = Create("First Park", &root->transform());
        // Each park place lies 4 units behind its zone, so a container's position cannot be
        // mistaken for the zone's.
        park1->transform().SetPosition({0, 0, -4});
        auto* park2 = Create("Second Park", &root->transform());
        park2->transform().SetPosition({10, 0, -4});
        pier->firstContainerParkPositon = &park1->transform();
        pier->seconContainerParkPositon = &park2->transform();
        // Pointers to the pier's fields let one loop create and assign both stacks. Unlike in
        // MakeStack, they are not initialised here; the pier is given the data instead.
        for (auto [name, target] : {std::pair{"Money Stack", &pier->moneyStack}, std::pair{"Second Money Stack", &pier->secondMoneyStack}}) {
            auto* stackObject = Create(name, &root->transform());
            *target = stackObject->AddComponent<MoneyStackBehaviour>();
        }
        pier->moneyStackData = Engine::Assets::Load<MoneyStackData>("MoneyStackData");
        auto* lock = Create("Container Lock", &root->transform());
        // The lock starts hidden, so finding it active after Init proves that the pier switched it
        // on.
        lock->SetActive(false);
        pier->secondContainerLockedByXPIndicator = lock->AddComponent<LockedByXPIndicator>();
        // The upgrade and lock ids that the tests expect, those with D1, belong to this dock
        // number, so it is set before Init.
        pier->SetDockNumber(1);
        world->ResumeActivation();
        world->ActivateBuilt({root});
    }

    EntityStorageExtractorBehavior* FirstZone() { return pier->FirstContainerExtractor(); }
    EntityStorageExtractorBehavior* SecondZone() { return pier->SecondContainerExtractor(); }
    void Unlock() {
        // Calls the pier's handler directly, so no experience has to be earned. The container is
        // not usable at once, hence the wait of up to 5 seconds.
        pier->OnObjectUnlocked(LockedByXPItem::Container_L1_D1_N2);
        ASSERT_TRUE(StepUntil([&] { return pier->SecondContainer() && pier->SecondContainer()->IsAvailable(); }, 5));
    }
    // A zone that is never picked gets no entry, and a null pick would be counted under the null
    // key. Comparing with a map of one zone therefore proves that nothing else was returned.
    std::map<EntityStorageExtractorBehavior*, int> Choices(int draws) {
        std::map<EntityStorageExtractorBehavior*, int> seen;
        for (int i = 0; i < draws; ++i) ++seen[pier->GetBestTargetExtractor(nullptr)];
        return seen;
    }

    Engine::GameObject* root = nullptr;
    ContainersPierBehavior* pier = nullptr;
};

TEST_F(ContainersPierTest, AnOpenPierStandsItsFirstContainerAndLocksTheSecond) {
    // The second argument opens the pier at once, so the container can be checked without a step.
    pier->Init(nullptr, true);
    EXPECT_EQ(pier->FirstContainerUpgradeType(), UpgradeType::PierContainer_L1_D1_N1);
    EXPECT_EQ(pier->SecondContainerUpgradeType(), UpgradeType::PierContainer_L1_D1_N2);
    EXPECT_EQ(pier->SecondContainerLockedByXPItem(), LockedByXPItem::Container_L1_D1_N2);
    ContainerBehavior* container = pier->FirstContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->transform().position(), pier->FirstContainerParkPosition());
    EXPECT_EQ(container->moneyStack.get(), pier->moneyStack.get());
    // The zone hands its items to the container's own pile, which is the link every delivery in
    // these tests depends on.
    EXPECT_EQ(FirstZone()->destinationStorages.at(0).get(), container->pile.get());
    EXPECT_EQ(pier->SecondContainer(), nullptr);
    EXPECT_FALSE(pier->IsSecondContainerAvailable());
    EXPECT_TRUE(pier->secondContainerLockedByXPIndicator->gameObject().activeSelf());
    EXPECT_FALSE(SecondZone()->gameObject().activeSelf());
    EXPECT_TRUE(pier->HasAvailableExtractor(nullptr));

    // Locked: every carrier goes to the first container.
    EXPECT_EQ(Choices(50), (std::map<EntityStorageExtractorBehavior*, int>{{FirstZone(), 50}}));
}

TEST_F(ContainersPierTest, AfterTheUnlockDeliveriesSplitBetweenBothContainers) {
    pier->Init(nullptr, true);
    Unlock();
    ContainerBehavior* secondContainer = pier->SecondContainer();
    EXPECT_TRUE(pier->IsSecondContainerAvailable());
    EXPECT_EQ(secondContainer->transform().position(), pier->SecondContainerPartPosition());
    EXPECT_EQ(secondContainer->moneyStack.get(), pier->SecondMoneyStack());
    EXPECT_TRUE(SecondZone()->gameObject().activeSelf());
    EXPECT_FALSE(pier->secondContainerLockedByXPIndicator->gameObject().activeSelf());

    // The fixed seed makes the draws repeatable. An even split of 400 is 200 each, so the bound of
    // 150 leaves room for chance but still fails if one side is clearly favoured.
    Engine::Random::InitState(3);
    auto seen = Choices(400);
    // A sum of 400 also rules out null picks.
    EXPECT_EQ(seen[FirstZone()] + seen[SecondZone()], 400);
    EXPECT_GT(seen[FirstZone()], 150);
    EXPECT_GT(seen[SecondZone()], 150);

    // A full container sends everyone to the other one.
    secondContainer->FillStorage(ResourceType::Fish_1, 20);
    EXPECT_EQ(Choices(50), (std::map<EntityStorageExtractorBehavior*, int>{{FirstZone(), 50}}));
}

TEST_F(ContainersPierTest, DeliveriesIntoTheSecondContainerPayIntoTheSecondStack) {
    pier->Init(nullptr, true);
    Unlock();
    Deliver(*SecondZone(), ResourceType::Fish_1, 4);
    ASSERT_TRUE(StepUntil([&] { return pier->SecondContainer()->Count() == 4; }, 10));
    // 4 fish at 3 each make 12. The zero on the first stack shows that no payment went to the
    // wrong container's stack.
    EXPECT_EQ(pier->SecondMoneyStack()->Amount(), 12);
    EXPECT_EQ(pier->MoneyPile()->Amount(), 0);
}

TEST_F(ContainersPierTest, AnUpgradeKeepsTheLoadInTheLargerContainer) {
    pier->Init(nullptr, true);
    ContainerBehavior* old = pier->FirstContainer();
    // The handle turns null once the container is destroyed, whereas the raw pointer would tell
    // nothing about that.
    Engine::Handle<ContainerBehavior> oldHandle(old);
    Deliver(*FirstZone(), ResourceType::Fish_1, 7);
    ASSERT_TRUE(StepUntil([&] { return old->Count() == 7; }, 10));

    first->UpgradeStage();
    // Read without a step: the swap, the moved load and the rewired zone must all be done when
    // UpgradeStage returns.
    ContainerBehavior* now = pier->FirstContainer();
    ASSERT_NE(now, nullptr);
    ASSERT_NE(now, old);
    EXPECT_EQ(now->pile->Capacity(), 30);
    EXPECT_EQ(now->Count(), 7);
    EXPECT_EQ(BadgeText(*now), "7/30");
    EXPECT_TRUE(now->IsAvailable());
    EXPECT_EQ(now->transform().position(), pier->FirstContainerParkPosition());
    EXPECT_EQ(FirstZone()->destinationStorages.at(0).get(), now->pile.get());
    // The old container is not required to vanish within the upgrade call, so a couple of frames
    // pass before the handle is checked.
    StepFrames(2);
    EXPECT_EQ(oldHandle.get(), nullptr);  // the old model is gone
    // Exactly 7 active fish means the move neither lost nor duplicated any.
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 7);
}

TEST_F(ContainersPierTest, AnUpgradeWhileTheContainerIsTakenStandsTheNewOneAtOnceWithTheLoad) {
    pier->Init(nullptr, true);
    ContainerBehavior* old = pier->FirstContainer();
    // 20 items reach the first stage's capacity, which is what starts the delivery awaited below.
    Deliver(*FirstZone(), ResourceType::Fish_1, 20);
    ASSERT_TRUE(StepUntil([&] { return old->containerUIIndicator.IsDelivering(); }, 10));

    first->UpgradeStage();
    ContainerBehavior* now = pier->FirstContainer();
    EXPECT_TRUE(now->IsAvailable());
    EXPECT_EQ(now->Count(), 20);
    // The new container holds 20 of 30, so it is not full and has no reason to leave either. Any
    // loss here would come from the old delivery.
    StepSeconds(8);  // the old delivery would have emptied it by now
    EXPECT_EQ(now->Count(), 20);
    EXPECT_TRUE(now->IsAvailable());
}

// The pier has no container before it opens; the opening builds them of the stage bought.
TEST_F(ContainersPierTest, AnUpgradeWhileThePierIsClosedWaitsForTheOpening) {
    pier->Init(nullptr, false);
    EXPECT_EQ(pier->FirstContainer(), nullptr);
    EXPECT_FALSE(FirstZone()->gameObject().activeSelf());
    first->UpgradeStage();
    // The purchase alone must not create a container; the bought stage is used at SimpleOpen,
    // which gives the capacity of 30 below.
    EXPECT_EQ(pier->FirstContainer(), nullptr);

    pier->SimpleOpen();
    ASSERT_TRUE(StepUntil([&] { return pier->FirstContainer() && pier->FirstContainer()->IsAvailable(); }, 10));
    EXPECT_EQ(pier->FirstContainer()->pile->Capacity(), 30);
    EXPECT_TRUE(FirstZone()->gameObject().activeSelf());
    EXPECT_FALSE(SecondZone()->gameObject().activeSelf());
}

TEST_F(ContainersPierTest, AFishChangeReachesTheContainers) {
    pier->Init(nullptr, true);
    Deliver(*FirstZone(), ResourceType::Fish_1, 3);
    ASSERT_TRUE(StepUntil([&] { return pier->FirstContainer()->Count() == 3; }, 10));
    pier->OnBasicResourceChanged(ResourceType::Fish_2);
    // The 3 fish already lying in the pile change kind too, not just the kind it accepts from now
    // on.
    EXPECT_EQ(pier->FirstContainer()->pile->CountType(ResourceType::Fish_2), 3);
    EXPECT_EQ(pier->FirstContainer()->pile->requiredResource, ResourceType::Fish_2);
}

TEST_F(ContainersPierTest, ClearingDestroysTheContainers) {
    pier->Init(nullptr, true);
    Unlock();
    // Taken before Clear, because afterwards the pier no longer gives access to the containers.
    Engine::Handle<ContainerBehavior> a(pier->FirstContainer()), b(pier->SecondContainer());
    pier->Clear();
    StepFrames(1);
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_EQ(pier->FirstContainer(), nullptr);
}

TEST_F(ContainersPierTest, TheMostExpensivePriceCountsTheFirstContainersNextStage) {
    pier->Init(nullptr, true);
    // At least, not equal: another upgrade of the pier may cost more. The upgrade is at its first
    // stage here, so a next stage exists.
    EXPECT_GE(pier->GetTheMostExpenciveUpgradePrice(), first->GetNextStage()->price);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing

namespace Orvane::Kelporia::Testing {
namespace {

TEST_F(ContainersPierTest, ALevelWithoutTheFirstDockTutorialLogsNothingForIt) {
    pier->Init(nullptr, true);
    pier->ActivateTutorial();
    // The whole log of the test is searched, so a message written during Init would fail it as
    // well.
    EXPECT_FALSE(log.Contains("[Tutorial]"));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
