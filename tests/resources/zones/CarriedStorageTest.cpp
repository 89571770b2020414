#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "resources/carried/EntityStorageFishJumper.h"
#include "resources/carried/StorageFullIndicator.h"
#include "tests/resources/zones/ZonesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

class CarriedStorageTest : public ZonesTest {
protected:
    // A column of `height` places on a fresh object, subscribed to every event.
    SimpleEntityStorageBehavior* Column(int height, Vector3 at = {0, 0, 0}) {
        Engine::GameObject* go = Create("Carried");
        go->SetActive(false);
        go->transform().SetPosition(at);
        SimpleEntityStorageBehavior* s = MakeCarried(*go, height, EntityType::Player);
        go->SetActive(true);
        s->OnFilled.Add([this] { events.push_back("filled"); });
        s->OnEmptied.Add([this] { events.push_back("emptied"); });
        s->OnCountChanged.Add([this](int n) { events.push_back("count " + std::to_string(n)); });
        s->OnItemStored.Add([this](ResourceType t) { events.push_back("stored " + ResourceTypeName(t)); });
        s->OnItemWithdrawn.Add([this](ResourceType t) { events.push_back("withdrawn " + ResourceTypeName(t)); });
        return s;
    }
    std::vector<std::string> events;
};

TEST_F(CarriedStorageTest, StoreRaisesFilledBeforeCountAndStoredAndRefusesWhenFull) {
    SimpleEntityStorageBehavior* s = Column(2);
    ASSERT_EQ(s->Capacity(), 2);
    EXPECT_TRUE(s->Store(Item(ResourceType::Fish_1, {3, 0, 0})));
    EXPECT_TRUE(s->Store(Item(ResourceType::Fish_2, {3, 0, 0})));
    EXPECT_EQ(events, (std::vector<std::string>{"count 1", "stored Fish_1", "filled", "count 2", "stored Fish_2"}));
    events.clear();
    TestItem* extra = Item(ResourceType::Fish_1, {3, 0, 0});
    EXPECT_FALSE(s->Store(extra));
    EXPECT_FALSE(s->StoreInstant(extra));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(extra->transform().parent(), nullptr);
    EXPECT_EQ(s->CurrentResourceType(), ResourceType::Fish_1);  // the bottom item's kind
}

TEST_F(CarriedStorageTest, WithdrawingALowerItemPopsTheTopIntoTheHole) {
    SimpleEntityStorageBehavior* s = Column(3);
    s->StoreInstant(std::vector<ResourceBehavior*>{Item(ResourceType::Fish_1), Item(ResourceType::Box),
                                                   Item(ResourceType::Fish_2)});
    events.clear();
    ResourceBehavior* box = s->Withdraw(ResourceType::Box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(s->Count(), 2);
    EXPECT_EQ(s->slots[1]->item->Type(), ResourceType::Fish_2);
    EXPECT_FALSE(s->slots[2]->item);
    EXPECT_TRUE(s->scaleBehavior->Has(s->slots[1].get()));
    EXPECT_EQ(events, (std::vector<std::string>{"count 2", "withdrawn Box"}));
    EXPECT_EQ(s->Withdraw(ResourceType::Sushi_1), nullptr);
    // The top comes off without a pop.
    ResourceBehavior* top = s->WithdrawFromTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(s->Count(), 1);
    s->WithdrawFromTop();
    EXPECT_EQ(events.back(), "withdrawn Fish_1");
    EXPECT_EQ(events[events.size() - 3], "emptied");
    EXPECT_EQ(s->CurrentResourceType(), ResourceType::None);
}

TEST_F(CarriedStorageTest, ClearRaisesOnlyTheCountAndCapsKeepItems) {
    SimpleEntityStorageBehavior* s = Column(3);
    s->StoreInstant(Items(ResourceType::Fish_1, 3));
    s->ResetStorageCapacity();
    s->LimitStorageCapacity(1);
    EXPECT_TRUE(s->IsFull());
    EXPECT_EQ(s->Count(), 3);
    s->ResetStorageCapacity();
    EXPECT_EQ(s->Capacity(), 3);
    events.clear();
    s->Clear();
    EXPECT_EQ(events, (std::vector<std::string>{"count 0"}));
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0);
}

TEST_F(CarriedStorageTest, CustomHeightBuildsThatManyLayers) {
    Engine::GameObject* go = Create("Customer stack");
    go->SetActive(false);
    SimpleEntityStorageBehavior* s = MakeCarried(*go, 5, EntityType::Customer);
    s->data = PileData({2, 5, 1}, {1, 1, 1});
    s->isCustomHeight = true;
    s->customHeight = DuoInt(3, 3);
    go->SetActive(true);
    EXPECT_EQ(s->CustomHeight(), 3);
    ASSERT_EQ(s->slots.size(), 6u);
    EXPECT_EQ(s->slots[5]->gridPos, glm::ivec3(1, 2, 0));
    EXPECT_FLOAT_EQ(s->slots[0]->initialLocalPos.x, -0.5f);
    EXPECT_FLOAT_EQ(s->slots[5]->initialLocalPos.y, 2.5f);
    s->ResetCustomHeight(DuoInt(1, 1));
    EXPECT_EQ(s->slots.size(), 2u);
}

TEST_F(CarriedStorageTest, TwoQuickChangeDataCallsApplyOnlyTheSecondInTheFirstEmptyFrame) {
    SimpleEntityStorageBehavior* s = Column(3);
    s->StoreInstant(Items(ResourceType::Fish_1, 2));
    auto first = PileData({1, 4, 1}, {1, 1, 1});
    auto second = PileData({1, 6, 1}, {1, 1, 1});
    s->ChangeData(first);
    s->ChangeData(second);
    StepFrames(3);
    EXPECT_EQ(s->Capacity(), 3);  // not empty yet
    s->WithdrawFromTop()->gameObject().SetActive(false);
    s->WithdrawFromTop()->gameObject().SetActive(false);
    EXPECT_EQ(s->Capacity(), 3);
    Step();
    EXPECT_EQ(s->data, second);
    EXPECT_EQ(s->Capacity(), 6);
    StepFrames(3);
    EXPECT_EQ(s->data, second);
    // An empty storage takes the data during the call.
    s->ChangeData(first);
    EXPECT_EQ(s->Capacity(), 4);
}

TEST_F(CarriedStorageTest, SquashIsShallowUntilTheLastSlotIsFilled) {
    SimpleEntityStorageBehavior* s = Column(3);
    const auto lowestDuringSquash = [&] {
        float lowest = 1;
        for (int i = 0; i < 30; ++i) {
            Step();
            lowest = std::min(lowest, s->transform().localScale().y);
        }
        return lowest;
    };
    s->StoreInstant(Items(ResourceType::Fish_1, 2));
    s->OnFlightFinished();
    s->OnFlightFinished();  // ignored while the squash runs
    EXPECT_NEAR(lowestDuringSquash(), 0.8f, 0.01f);
    EXPECT_FLOAT_EQ(s->transform().localScale().y, 1);
    s->StoreInstant(Item(ResourceType::Fish_1));
    s->OnFlightFinished();
    EXPECT_NEAR(lowestDuringSquash(), 0.98f, 0.005f);
}

TEST_F(CarriedStorageTest, SwapResourcesRetargetsAnItemInFlight) {
    SimpleEntityStorageBehavior* s = Column(3);
    s->StoreInstant(Item(ResourceType::Fish_1));
    TestItem* flying = Item(ResourceType::Fish_1, {0, 0, 20});
    ASSERT_TRUE(s->Store(flying));
    Step();
    events.clear();
    s->SwapResources(ResourceType::Fish_2, ResourceType::Fish_1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(s->Count(), 2);
    EXPECT_FALSE(flying->gameObject().activeSelf());
    ResourceBehavior* replacement = s->slots[1]->item.get();
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->Type(), ResourceType::Fish_2);
    EXPECT_GT(glm::length(replacement->transform().position()), 5.0f);  // still on its way
    StepSeconds(6);
    EXPECT_LT(glm::length(replacement->transform().position() - s->transform().TransformPoint(s->slots[1]->adjustedLocalPos)),
              1e-3f);
    EXPECT_EQ(s->CountType(ResourceType::Fish_2), 2);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0);
}

// Carried fish flex 2 to 3 s apart while the stack is seen; a fish that will not flex is asked
// again every frame; taking one stops the stack's flexing until the next is stored.
TEST_F(CarriedStorageTest, CarriedFishFlexWhileSeenAndStopFromAWithdrawalToTheNextStore) {
    Engine::GameObject* go = Create("Carried Fish");
    go->SetActive(false);
    SimpleEntityStorageBehavior* s = MakeCarried(*go, 4, EntityType::Player);
    s->isFish = true;
    s->renderer = AddRenderer(*go);
    go->SetActive(true);
    Engine::Camera* camera = AddCameraLookingAt({0, 0, 0});
    ASSERT_NE(go->GetComponent<EntityStorageFishJumper>(), nullptr);
    auto* a = static_cast<TestItem*>(Item(ResourceType::Fish_1));
    auto* b = static_cast<TestItem*>(Item(ResourceType::Fish_1));
    s->StoreInstant(std::vector<ResourceBehavior*>{a, b});
    Step();  // the visibility pass runs at the end of the frame
    Step();
    ASSERT_TRUE(s->IsVisible());
    EXPECT_EQ(a->flexes, 1);
    EXPECT_EQ(b->flexes, 1);
    const float now = Engine::Time::time();
    EXPECT_GE(a->NextTimeJump(), now + 2 - 0.05f);
    EXPECT_LE(a->NextTimeJump(), now + 3);

    b->flexResult = false;
    b->SetNextTimeJump(0);
    StepFrames(3);
    EXPECT_EQ(a->flexes, 1) << "not due again for two seconds";
    EXPECT_EQ(b->flexes, 4) << "refused: tried again every frame";
    b->flexResult = true;
    StepSeconds(3.1);
    EXPECT_EQ(a->flexes, 2);

    ResourceBehavior* taken = s->WithdrawFromTop();
    ASSERT_NE(taken, nullptr);
    a->SetNextTimeJump(0);
    StepFrames(3);
    EXPECT_EQ(a->flexes, 2) << "the jumper is off after a withdrawal";
    ASSERT_TRUE(s->Store(taken));
    Step();
    EXPECT_EQ(a->flexes, 3);

    camera->transform().SetPosition({0, 0, 10});  // the stack is behind it now
    Step();
    a->SetNextTimeJump(0);
    StepFrames(3);
    EXPECT_FALSE(s->IsVisible());
    EXPECT_EQ(a->flexes, 3) << "unseen fish do not flex";
}

// The full label: shown, it fades in from transparent; hidden, it fades out and only then is
// the canvas switched off. Showing again during the fade-out takes over from it.
TEST_F(CarriedStorageTest, TheFullLabelFadesInAndOutAndTheCanvasGoesOffAfterTheFade) {
    Engine::GameObject* go = Create("Label");
    StorageFullIndicator label;
    label.indicatorCanvas = go->AddComponent<Engine::Canvas>();
    label.text = go->AddComponent<Engine::Text>();
    label.indicatorCanvas->SetEnabled(false);
    label.Show();
    EXPECT_TRUE(label.IsActive());
    EXPECT_TRUE(label.indicatorCanvas->enabled());
    EXPECT_FLOAT_EQ(label.text->color().a, 0);
    StepSeconds(0.1);
    EXPECT_NEAR(label.text->color().a, 0.5f, 0.1f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(label.text->color().a, 1);

    label.Hide();
    EXPECT_FALSE(label.IsActive());
    StepSeconds(0.1);
    EXPECT_TRUE(label.indicatorCanvas->enabled()) << "still fading";
    EXPECT_NEAR(label.text->color().a, 0.5f, 0.1f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(label.text->color().a, 0);
    EXPECT_FALSE(label.indicatorCanvas->enabled());

    label.Show();
    StepSeconds(0.1);
    label.Hide();
    label.Show();  // the fade-out's completion must not switch the canvas off later
    StepSeconds(0.5);
    EXPECT_TRUE(label.indicatorCanvas->enabled());
    EXPECT_FLOAT_EQ(label.text->color().a, 1);
}

// Taking a lower item while the top one is still flying in: the top item comes off its flight,
// joins the carrier where it is and pops into the hole; it never hangs at the scene root while
// the stack counts it.
TEST_F(CarriedStorageTest, ATopItemStillFlyingInPopsIntoTheHoleOnTheCarrier) {
    SimpleEntityStorageBehavior* s = Column(3, {0, 0, 0});
    s->StoreInstant(std::vector<ResourceBehavior*>{Item(ResourceType::Fish_1), Item(ResourceType::Box)});
    TestItem* flying = Item(ResourceType::Fish_2, {0, 0, 20});
    ASSERT_TRUE(s->Store(flying));
    Step();
    ASSERT_TRUE(flights->Has(s->slots[2].get()));
    ResourceBehavior* box = s->Withdraw(ResourceType::Box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(s->Count(), 2);
    EXPECT_EQ(s->slots[1]->item.get(), flying);
    EXPECT_FALSE(flights->Has(s->slots[2].get())) << "the flight to the old top slot is cancelled";
    EXPECT_EQ(flying->transform().parent(), &s->transform()) << "the moved item hangs on the carrier";
    StepSeconds(1);
    EXPECT_EQ(flying->transform().parent(), &s->transform());
    EXPECT_LT(glm::length(flying->transform().localPosition() - s->slots[1]->adjustedLocalPos), 1e-3f);
    EXPECT_FLOAT_EQ(flying->transform().localScale().x, 1);
    // The carrier walks off: what it counts goes with it.
    s->transform().SetPosition({5, 0, 5});
    EXPECT_LT(glm::length(flying->transform().position() - s->transform().TransformPoint(s->slots[1]->adjustedLocalPos)), 1e-3f);
}

// A cap set while the slots were many (a crew member's coffee stack) outlives the rebuild to
// fewer slots: the stack counts as full at its slots and stores nothing past them.
TEST_F(CarriedStorageTest, ACapAboveTheSlotsLeftByARebuildNeverStoresPastTheSlots) {
    SimpleEntityStorageBehavior* s = Column(4);
    s->LimitStorageCapacity(4);
    s->ChangeDataAtEmptyStorage(PileData({1, 2, 1}, {1, 1, 1}));
    ASSERT_EQ(s->slots.size(), 2u);
    EXPECT_EQ(s->Capacity(), 2);
    EXPECT_TRUE(s->Store(Item(ResourceType::Fish_1, {0, 0, 3})));
    EXPECT_TRUE(s->StoreInstant(Item(ResourceType::Fish_1)));
    EXPECT_TRUE(s->IsFull());
    TestItem* third = Item(ResourceType::Fish_1);
    TestItem* fourth = Item(ResourceType::Fish_1);
    EXPECT_FALSE(s->Store(third));
    EXPECT_FALSE(s->StoreInstant(fourth));
    EXPECT_FALSE(s->StoreInstant(std::vector<ResourceBehavior*>{third, fourth}));
    EXPECT_EQ(s->Count(), 2);
    EXPECT_EQ(third->transform().parent(), nullptr) << "refused items stay with the caller";
    // An array store into the rebuilt stack stops at its last slot.
    s->Clear();
    s->StoreInstant(Items(ResourceType::Fish_2, 3));
    EXPECT_EQ(s->Count(), 2);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_2), 3);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
