#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace Orvane::Kelporia::Testing
