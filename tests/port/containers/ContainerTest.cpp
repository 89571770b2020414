/*
 * Follows a container through its cycle: fish dropped in a zone fill its pile and pay into a money
 * stack, a crane takes the full container away, and it comes back empty and available. The tests
 * deliver fish, then step frames until a condition holds, and compare the pile, badge, stack and
 * crane at that moment. Crane progress is read from the order of recorded event names.
 */
#include <gtest/gtest.h>

#include "tests/port/containers/ContainersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

class ContainerTest : public ContainersTest {
protected:
    void SetUp() override {
        pier = MakeBarePier();
        zone = MakeDropZone({0, 0, 0});
        stack = MakeStack(11);
        container = MakeContainer(pier, first, zone, stack, {0, 0, -3});
        // The recorder sits on the crane animator's own object, where the crane's events reach it;
        // names keeps them in order of arrival.
        recorder = container->craneAnimator->gameObject().AddComponent<EventRecorder>();
    }

    ContainersPierBehavior* pier = nullptr;
    EntityStorageExtractorBehavior* zone = nullptr;
    MoneyStackBehaviour* stack = nullptr;
    ContainerBehavior* container = nullptr;
    EventRecorder* recorder = nullptr;
};

TEST_F(ContainerTest, TwentyFishAtThreeEachPayTheirPriceAndTheCraneTakesTheFullContainer) {
    ASSERT_EQ(container->pile->Capacity(), 20);
    EXPECT_EQ(BadgeText(*container), "0/20");
    EXPECT_TRUE(container->IsAvailable());
    EXPECT_FALSE(container->craneTransform->gameObject().activeSelf());

    Carrier worker = Deliver(*zone, ResourceType::Fish_1, 20);
    ASSERT_TRUE(StepUntil([&] { return container->pile->IsFull(); }, 10));
    // 20 fish at 3 each make 60. StepUntil stops as soon as the pile is seen full, so the checks
    // below describe that very moment.
    EXPECT_EQ(stack->Amount(), 60);
    EXPECT_EQ(BadgeText(*container), "20/20");
    // Taken at once: unavailable and the crane already on its way.
    EXPECT_FALSE(container->IsAvailable());
    EXPECT_TRUE(container->Departed());
    EXPECT_TRUE(container->craneTransform->gameObject().activeSelf());
    EXPECT_EQ(container->craneAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash, ContainerBehavior::TAKE_HASH);
    EXPECT_TRUE(worker.storage->IsEmpty());
}

TEST_F(ContainerTest, TheCraneLiftsTheContainerAwayAndBringsItBackEmptyWithItsFiveEvents) {
    Deliver(*zone, ResourceType::Fish_1, 20);
    ASSERT_TRUE(StepUntil([&] { return container->pile->IsFull(); }, 10));
    Engine::Transform* model = container->containerTransform.get();

    ASSERT_TRUE(StepUntil([&] { return recorder->names.size() == 1; }, 5));
    EXPECT_EQ(model->parent(), container->craneTransform.get());  // picked: it rides with the crane
    // The crane object is switched off with the model still parented to it, which is why the model
    // is tested with activeInHierarchy and not activeSelf.
    ASSERT_TRUE(StepUntil([&] { return !container->craneTransform->gameObject().activeSelf(); }, 5));
    EXPECT_FALSE(model->gameObject().activeInHierarchy());  // derived: away with the crane
    EXPECT_TRUE(container->containerUIIndicator.IsDelivering());
    EXPECT_EQ(container->pile->Count(), 20);  // the load leaves only when the delivery is done

    ASSERT_TRUE(StepUntil([&] { return container->IsAvailable(); }, 10));
    EXPECT_TRUE(container->pile->IsEmpty());
    EXPECT_EQ(BadgeText(*container), "0/20");
    // The container can be available before the last events have fired, so this waits for the
    // rest. The result needs no check of its own: a missing event makes the comparison below fail.
    StepUntil([&] { return recorder->names.size() == 5; }, 3);
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"OnContainerPicked", "OnCraneDerived", "OnContainerPlaced",
                                                         "HasReturned", "OnCraneMoveFinished"}));
    EXPECT_EQ(model->parent(), &container->transform());
    EXPECT_TRUE(model->gameObject().activeInHierarchy());
    EXPECT_FALSE(container->craneTransform->gameObject().activeSelf());
    EXPECT_TRUE(container->graveObject->activeSelf());
    EXPECT_TRUE(zone->IsAvailable());
    EXPECT_FALSE(container->Departed());
    EXPECT_TRUE(container->containerUIIndicator.IsShowing());
}

// Filled, then one frame, 0.2 s to the badge's delivery place and the stage's delivering time.
TEST_F(ContainerTest, TheLoadIsDeliveredAfterTheStagesDeliveringTime) {
    Deliver(*zone, ResourceType::Fish_1, 20);
    ASSERT_TRUE(StepUntil([&] { return container->pile->IsFull(); }, 10));
    // Timed from the pile being full, so the fish's own way from the zone does not count. The
    // delivering time is read from the stage, and the 0.1 tolerance takes in the extra frame.
    const float filledAt = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return container->pile->IsEmpty(); }, 10));
    const float away = Engine::Time::time() - filledAt;
    EXPECT_NEAR(away, 0.2f + first->GetCurrentStage()->deliveringTime, 0.1f);
}

TEST_F(ContainerTest, TheBadgeFollowsThePlayersDistance) {
    Engine::GameObject* player = Create("Player");
    player->transform().SetPosition({200, 0, 0});
    DistanceToggle::Initialise(&player->transform());
    StepFrames(6);
    EXPECT_FALSE(container->containerUIIndicator.IsVisible());
    player->transform().SetPosition({10, 0, 0});
    StepFrames(6);
    EXPECT_TRUE(container->containerUIIndicator.IsVisible());
    // Visibility switches within a few frames, but the badge's scale is given half a second more
    // to reach its resting 0.01.
    StepSeconds(0.5);
    EXPECT_NEAR(container->containerUIIndicator.canvas->transform().localScale().x, 0.01f, 1e-4f);
}

TEST_F(ContainerTest, AFishKindChangeTurnsTheHeldFishAndLaterItemsPayTheNewPrice) {
    Deliver(*zone, ResourceType::Fish_1, 5);
    ASSERT_TRUE(StepUntil([&] { return container->Count() == 5; }, 10));
    ASSERT_EQ(stack->Amount(), 15);
    // The pier's own fish change then the container's, as the pier runs it.
    manager->database->resources[1].price = 5;  // Fish_2
    pier->SetBaseResource(ResourceManager::GetResourceData(ResourceType::Fish_2));
    // The argument is the old kind, yet the pile ends up holding Fish_2, so the pier has to be
    // switched first.
    container->UpdateResource(ResourceType::Fish_1);
    EXPECT_EQ(container->pile->CountType(ResourceType::Fish_2), 5);
    EXPECT_EQ(container->pile->requiredResource, ResourceType::Fish_2);
    Deliver(*zone, ResourceType::Fish_2, 2);
    ASSERT_TRUE(StepUntil([&] { return container->Count() == 7; }, 10));
    // 15 from the first five fish plus 2 * 5 = 10. The five that were converted are not paid for
    // again.
    EXPECT_EQ(stack->Amount(), 25);
}

TEST_F(ContainerTest, AnArrivalComesInByCraneAndOpensTheZone) {
    const Engine::Vector3 standing = container->transform().position();
    container->Disable();
    // Closed by hand, so that finding it open at the end shows the arrival did it.
    zone->SetIsAvailable(false);
    container->Arrive();
    EXPECT_FALSE(container->IsAvailable());
    EXPECT_NEAR(container->transform().position().x, standing.x + ContainerBehavior::ARRIVAL_OFFSET, 1e-3f);
    // The offset lasts only briefly: within three frames the container's own transform is back at
    // its standing place, while availability is waited for separately.
    StepFrames(3);
    EXPECT_NEAR(container->transform().position().x, standing.x, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return container->IsAvailable(); }, 5));
    EXPECT_TRUE(zone->IsAvailable());
    EXPECT_TRUE(container->containerTransform->gameObject().activeSelf());
    EXPECT_EQ(container->containerTransform->parent(), &container->transform());
}

TEST_F(ContainerTest, ClearingWhileTakenDropsThePendingDelivery) {
    Deliver(*zone, ResourceType::Fish_1, 20);
    ASSERT_TRUE(StepUntil([&] { return container->containerUIIndicator.IsDelivering(); }, 10));
    container->Clear();
    EXPECT_TRUE(container->pile->IsEmpty());
    // Time for a delivery that was still pending to show itself: it would add OnContainerPlaced
    // and the events after it to the two already recorded.
    StepSeconds(6);
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"OnContainerPicked", "OnCraneDerived"}));
}

TEST_F(ContainerTest, FillingMoreThanFitsTakesOnlyWhatFits) {
    container->FillStorage(ResourceType::Fish_1, 25);
    EXPECT_EQ(container->Count(), 20);
    // Counting active items as well shows that the surplus five leave no stray fish in the scene.
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 20);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
