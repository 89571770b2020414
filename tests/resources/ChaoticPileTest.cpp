/*
 * Builds chaotic and queue piles through the fixture, then fills, stores, withdraws, swaps and
 * clears items and checks the result slot by slot. A test that cares about events attaches a
 * Counts to the pile at a chosen moment, so only what happens after that point is recorded. Time
 * moves only through the Step helpers, which is why batches, flights and pops are checked between
 * explicit frames. The rule behind most of the pile checks is that items fill the slots from index
 * 0 upwards without gaps, whatever was taken out. The queue tests at the end hold the column to
 * the same rule when items leave from the front.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/resources/ResourcesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

// Listens to one pile from construction on. Count, filled and emptied also go into `order`, so
// their sequence can be compared as text; the two item events are only counted. The handlers hold
// this object's address, so it must stay in place while the pile can raise events.
struct Counts {
    int count = 0, filled = 0, emptied = 0, stored = 0, withdrawn = 0;
    std::vector<std::string> order;
    explicit Counts(StorageBehavior& s) {
        s.OnCountChanged.Add([this](int n) {
            ++count;
            order.push_back("count " + std::to_string(n));
        });
        s.OnFilled.Add([this] {
            ++filled;
            order.push_back("filled");
        });
        s.OnEmptied.Add([this] {
            ++emptied;
            order.push_back("emptied");
        });
        s.OnItemStored.Add([this](ResourceType) { ++stored; });
        s.OnItemWithdrawn.Add([this](ResourceType) { ++withdrawn; });
    }
};

class ChaoticPileTest : public ResourcesTest {
protected:
    // Every item sits in slots 0 .. Count - 1 and no slot past them holds one.
    static ::testing::AssertionResult Packed(const ChaoticPileAbstract& pile) {
        for (std::size_t i = 0; i < pile.slots.size(); ++i) {
            const bool holds = static_cast<bool>(pile.slots[i]->item);
            // One comparison catches both a gap and a stray item. With a count of 2, slots 0 and 1
            // must hold something and slots 2 and up must not.
            if (holds != (static_cast<int>(i) < pile.Count()))
                return ::testing::AssertionFailure() << "slot " << i << (holds ? " holds an item" : " is empty")
                                                     << " with a count of " << pile.Count();
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ChaoticPileTest, FillingPlacesFiftyAFrame) {
    ResourcePileChaoticBehavior* pile = MakeStack(120, 0.01f);
    // Attached before the fill because the first batch is placed inside the call; attached later,
    // it would see two count events instead of three. The 120 items arrive as 50, 50 and 20.
    Counts events(*pile);
    pile->Fill(ResourceType::Fish_1);
    EXPECT_EQ(pile->Count(), 50) << "the first batch in the frame of the call";
    EXPECT_EQ(pile->requiredResource, ResourceType::Fish_1);
    pile->Fill(ResourceType::Box);  // a fill runs already: nothing happens
    EXPECT_EQ(pile->Count(), 50);
    Step();
    EXPECT_EQ(pile->Count(), 100);
    Step();
    EXPECT_EQ(pile->Count(), 120);
    EXPECT_FALSE(pile->IsFillRunning());
    EXPECT_EQ(events.filled, 1);
    EXPECT_EQ(events.count, 3) << "one count event per batch";
    // Also shows that the ignored Box request did not change the kind of the later batches.
    EXPECT_EQ(pile->CountType(ResourceType::Fish_1), 120);
    EXPECT_TRUE(Packed(*pile));
}

TEST_F(ChaoticPileTest, ClearingStopsAFillAndAFillAfterwardsStartsAgain) {
    ResourcePileChaoticBehavior* pile = MakeStack(120, 0.01f);
    pile->Fill(ResourceType::Fish_1);
    // Attached after the first batch, so `order` holds only what Clear raises.
    Counts events(*pile);
    pile->Clear();
    EXPECT_EQ(pile->Count(), 0);
    EXPECT_FALSE(pile->IsFillRunning());
    EXPECT_EQ(events.order, std::vector<std::string>{"count 0"}) << "no emptied event";
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0);
    // The 70 items still due would need two frames, so three frames would reveal a fill that kept
    // running.
    StepFrames(3);
    EXPECT_EQ(pile->Count(), 0) << "stopped at once";

    pile->Fill(ResourceType::Box);
    // 50 items came with the call, and these frames bring 50 and 20.
    StepFrames(2);
    EXPECT_EQ(pile->Count(), 120);
}

TEST_F(ChaoticPileTest, AFullPileTakesNothing) {
    ResourcePileChaoticBehavior* pile = MakeStack(12);
    pile->FillStorage(ResourceType::Box, 5);
    ASSERT_EQ(pile->Count(), 5);
    pile->FillStorage(ResourceType::Box, 10);
    EXPECT_EQ(pile->Count(), 12) << "7 of the 10 fit";
    EXPECT_EQ(ActiveItems(ResourceType::Box), 12) << "no more taken than stored";

    // Attached once the pile is full. The sum below is zero only if neither a count nor a filled
    // event came from the two refused requests.
    Counts events(*pile);
    pile->FillStorage(ResourceType::Box, 3);
    pile->Fill(ResourceType::Box);
    EXPECT_FALSE(pile->IsFillRunning()) << "ends at once";
    EXPECT_EQ(events.count + events.filled, 0);
    EXPECT_EQ(ActiveItems(ResourceType::Box), 12);
}

TEST_F(ChaoticPileTest, TheSizeLimitsTheHeap) {
    ResourcePileChaoticBehavior* pile = MakeStack(40, 0.1f);
    // The limit lies below the 40 places, and both Capacity and IsFull follow the limit. At 25 it
    // is also less than one batch of 50, so the fill completes within the call.
    pile->SetMaxSize(25);
    pile->Fill(ResourceType::Fish_1);
    EXPECT_TRUE(pile->IsFull());
    EXPECT_EQ(pile->Count(), 25);
    EXPECT_EQ(pile->Capacity(), 25);

    pile->Clear();
    std::vector<ResourceBehavior*> thirty = Items(ResourceType::Box, 30);
    // Returns true although 5 of the 30 find no room. Index 25 is the first item left over, and it
    // must not have been parented to the pile.
    EXPECT_TRUE(pile->StoreInstant(thirty));
    EXPECT_EQ(pile->Count(), 25) << "storing past the size stops at the size";
    EXPECT_EQ(thirty[25]->transform().parent(), nullptr) << "the rest stay with the caller";
    EXPECT_TRUE(Packed(*pile));

    // A limit above the number of places is logged and cut down to the 40 places.
    pile->SetMaxSize(50);
    EXPECT_TRUE(log.Contains("cannot hold 50 items: it has 40 places and holds 40"));
    EXPECT_EQ(pile->MaxSize(), 40);
}

TEST_F(ChaoticPileTest, AMissingItemIsRefused) {
    ResourcePileChaoticBehavior* pile = MakeStack(4);
    Counts events(*pile);
    EXPECT_FALSE(pile->Store(nullptr));
    // The cast selects the overload for a single item, since StoreInstant also accepts a list.
    EXPECT_FALSE(pile->StoreInstant(static_cast<ResourceBehavior*>(nullptr)));
    EXPECT_EQ(log.Count("Trying to store null ref resource"), 2);
    EXPECT_EQ(pile->Count(), 0);
    EXPECT_EQ(events.count, 0);
}

TEST_F(ChaoticPileTest, EventsOfTheStackPile) {
    ResourcePileChaoticBehavior* pile = MakeStack(2);
    Step();
    Counts events(*pile);
    // No frame passes between this call and the withdrawals, so "count 1" belongs to the store
    // itself and does not wait for a landing.
    ASSERT_TRUE(pile->Store(Item(ResourceType::Box, {0, 0, 3})));
    ASSERT_TRUE(pile->StoreInstant(Item(ResourceType::Box)));
    ASSERT_NE(pile->WithdrawFromTop(), nullptr);
    ASSERT_NE(pile->Withdraw(ResourceType::Box), nullptr);
    EXPECT_EQ(pile->WithdrawFromTop(), nullptr) << "empty";
    EXPECT_EQ(pile->Withdraw(ResourceType::Box), nullptr);
    // The count event precedes filled or emptied. The two failed withdrawals at the end add
    // nothing.
    EXPECT_EQ(events.order, (std::vector<std::string>{"count 1", "count 2", "filled", "count 1", "count 0", "emptied"}));
    EXPECT_EQ(events.stored + events.withdrawn, 0) << "chaotic piles raise no item events";
}

TEST_F(ChaoticPileTest, AHoleInTheMiddleIsClosedFromTheTop) {
    ResourcePileChaoticBehavior* pile = MakeStack(6);
    std::vector<TestItem*> items;
    // Slots 0 to 3 get Box, Fish_1, Box, Fish_2, so one removal can be made at the top and one in
    // the middle.
    for (ResourceType t : {ResourceType::Box, ResourceType::Fish_1, ResourceType::Box, ResourceType::Fish_2}) {
        items.push_back(Item(t));
        ASSERT_TRUE(pile->StoreInstant(items.back()));
    }
    ASSERT_EQ(pile->Withdraw(ResourceType::Fish_2), items[3]);
    EXPECT_TRUE(pile->scaleBehavior->ScaleCases().empty()) << "the top leaves without a pop";

    // Leaves a hole in slot 1. The item from slot 2 drops into it, and that single move is the one
    // scale case expected below.
    ASSERT_EQ(pile->Withdraw(ResourceType::Fish_1), items[1]);
    EXPECT_EQ(pile->Count(), 2);
    EXPECT_TRUE(Packed(*pile));
    EXPECT_EQ(pile->slots[1]->item.get(), items[2]) << "the top item moved into the hole";
    ASSERT_EQ(pile->scaleBehavior->ScaleCases().size(), 1u);
    // Gives the pop time to finish; only then must the place and the scale match exactly.
    StepSeconds(0.5);
    EXPECT_EQ(items[2]->transform().localPosition(), pile->slots[1]->adjustedLocalPos);
    EXPECT_EQ(items[2]->transform().localScale(), Vector3(1.0f));

    // Boxes now sit in slots 0 and 1, and the search runs from the top, so slot 1 gives up its
    // item first.
    ASSERT_EQ(pile->Withdraw(ResourceType::Box), items[2]) << "the topmost of the kind";
}

TEST_F(ChaoticPileTest, AnItemStillFlyingToTheTopEndsInTheHole) {
    ResourcePileChaoticBehavior* pile = MakeStack(6, 0.5f, {0, 0, 0}, 2);
    Step();
    TestItem* bottom = Item(ResourceType::Fish_1);
    ASSERT_TRUE(pile->StoreInstant(bottom));
    TestItem* flying = Item(ResourceType::Box, {0, 0, 10});
    ASSERT_TRUE(pile->Store(flying));
    StepFrames(10);
    // Empties slot 0 while the other item is still on its way to slot 1, so the item has to be
    // redirected as well as moved between slots.
    ASSERT_EQ(pile->Withdraw(ResourceType::Fish_1), bottom);
    EXPECT_EQ(pile->slots[0]->item.get(), flying);
    EXPECT_EQ(flights->Count(), 0) << "its flight to the old top is over";
    StepSeconds(6);
    EXPECT_EQ(flying->transform().parent(), &pile->transform());
    EXPECT_LT(glm::length(flying->transform().localPosition() - pile->slots[0]->adjustedLocalPos), 1e-5f);
    // The flag is set while an item is on its way to the slot and cleared when it lands.
    EXPECT_FALSE(pile->slots[0]->isStill);
    EXPECT_FALSE(pile->slots[1]->isStill && pile->slots[1]->item) << "nothing landed in the old top";
}

TEST_F(ChaoticPileTest, SwappingKeepsEverythingElse) {
    ResourcePileChaoticBehavior* pile = MakeStack(6);
    for (ResourceType t : {ResourceType::Sushi_1, ResourceType::Sushi_2, ResourceType::Sushi_1})
        ASSERT_TRUE(pile->StoreInstant(Item(t)));
    ResourceBehavior* untouched = pile->slots[1]->item.get();
    Counts events(*pile);
    // The first argument is the new kind, the second the one replaced. Slots 0 and 2 change and
    // slot 1 already matches, which gives three of Sushi_2 with the count unchanged and so no
    // count event.
    pile->SwapResources(ResourceType::Sushi_2, ResourceType::Sushi_1);
    EXPECT_EQ(pile->CountType(ResourceType::Sushi_2), 3);
    EXPECT_EQ(pile->slots[1]->item.get(), untouched);
    EXPECT_EQ(pile->slots[0]->item->transform().localPosition(), pile->slots[0]->initialLocalPos);
    EXPECT_EQ(ActiveItems(ResourceType::Sushi_1), 0);
    EXPECT_EQ(events.count, 0);
}

TEST_F(ChaoticPileTest, FishJumpOnlyWhileThePileIsSeen) {
    auto* pile = MakePile<ResourcePileChaoticBehavior>("Fish Pile", [&](ResourcePileChaoticBehavior& p) {
        p.positionData = Column(5, 0.2f);
        p.data = PileData({1, 1, 1}, {1, 1, 1});
        p.isFish = true;
    }, {0, 0, 0});
    pile->renderer = AddRenderer(pile->gameObject());
    ASSERT_NE(pile->fishJumper.get(), nullptr);
    pile->FillStorage(ResourceType::Fish_1, 5);
    std::vector<TestItem*> fish;
    for (const auto& s : pile->slots) fish.push_back(static_cast<TestItem*>(s->item.get()));

    // Nobody sees the pile for as long as the longest rest, so each fish is due to jump by the
    // time the camera appears.
    StepSeconds(3);
    EXPECT_FALSE(pile->IsVisible()) << "no camera";
    for (TestItem* f : fish) EXPECT_EQ(f->jumps, 0);

    AddCameraLookingAt({0, 0, 0});
    // With at least a second between jumps, 2.5 seconds leave room for three at most, at about 0,
    // 1 and 2 seconds. Five fish reach 15 only if all of them draw short rests.
    StepSeconds(2.5);
    EXPECT_TRUE(pile->IsVisible());
    int total = 0;
    for (TestItem* f : fish) {
        EXPECT_GE(f->jumps, 1) << "its time had come";
        EXPECT_LE(f->jumps, 3) << "at least a second of rest after each jump";
        total += f->jumps;
    }
    EXPECT_LT(total, 15) << "rests last up to 3 seconds";

    pile->Clear();
    EXPECT_FALSE(pile->fishJumper->enabled());
    pile->FillStorage(ResourceType::Fish_1, 1);
    EXPECT_TRUE(pile->fishJumper->enabled());
    ASSERT_NE(pile->WithdrawFromTop(), nullptr);
    // This call has to come before the next check, because it is the question itself that turns
    // the jumper off.
    EXPECT_TRUE(pile->IsEmpty());
    EXPECT_FALSE(pile->fishJumper->enabled()) << "asking an empty pile switches it off";
}

class QueuePileTest : public ResourcesTest {
protected:
    ResourcePileChaoticQueueBehavior* MakeQueue(int places, float spacing, float height) {
        return MakePile<ResourcePileChaoticQueueBehavior>("Queue", [&](ResourcePileChaoticQueueBehavior& p) {
            p.positionData = Column(places, spacing, height);
            p.data = PileData({1, 1, 1}, {1, 1, 1}, true, 2);
        });
    }
};

TEST_F(QueuePileTest, TheFrontMustLandBeforeItCanBeTakenThenTheColumnSlides) {
    ResourcePileChaoticQueueBehavior* queue = MakeQueue(4, 0.5f, 2);
    Step();
    TestItem* front = Item(ResourceType::Fish_1, {0, 0, 6});
    ASSERT_TRUE(queue->Store(front));
    TestItem* second = Item(ResourceType::Fish_2);
    TestItem* third = Item(ResourceType::Box);
    ASSERT_TRUE(queue->StoreInstant(second));
    ASSERT_TRUE(queue->StoreInstant(third));
    // For a queue, empty means that nothing can be taken from the front yet; Count still reports
    // all three items.
    EXPECT_TRUE(queue->IsEmpty()) << "the front is still flying";
    EXPECT_EQ(queue->WithdrawFromTop(), nullptr);
    EXPECT_EQ(queue->Withdraw(ResourceType::Fish_1), nullptr);
    EXPECT_EQ(queue->Count(), 3);

    ASSERT_TRUE(StepUntil([&] { return !queue->IsEmpty(); }, 10));
    // A Box does wait in the third place, yet the front Fish_1 comes out.
    EXPECT_EQ(queue->Withdraw(ResourceType::Box), front) << "the front, whatever the kind asked for";
    EXPECT_EQ(queue->Count(), 2);
    EXPECT_EQ(queue->slots[0]->item.get(), second);
    EXPECT_EQ(queue->slots[1]->item.get(), third);
    // The column has already slid down when Withdraw returns; no frame is stepped in between.
    EXPECT_FLOAT_EQ(second->transform().localPosition().y, 0);
    EXPECT_FLOAT_EQ(third->transform().localPosition().y, 0.5f);
}

TEST_F(QueuePileTest, TheEmptiedSlotBecomesTheFreePlaceOnTop) {
    ResourcePileChaoticQueueBehavior* queue = MakeQueue(4, 0.5f, 2);
    ASSERT_TRUE(queue->StoreInstant(Items(ResourceType::Box, 2)));
    // Remembered before the withdrawal to prove that the slot object is recycled and not replaced.
    const StorageBehavior::Slot* emptied = queue->slots[0].get();
    ASSERT_NE(queue->WithdrawFromTop(), nullptr);
    // Four places spaced 0.5 apart. Both stored positions of each slot must be rewritten when the
    // slots rotate, or later items would be sent to old heights.
    const float heights[] = {0, 0.5f, 1, 1.5f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(queue->slots[i]->initialLocalPos.y, heights[i]) << i;
        EXPECT_FLOAT_EQ(queue->slots[i]->adjustedLocalPos.y, heights[i]) << i;
    }
    EXPECT_EQ(queue->slots[3].get(), emptied) << "the same slot, moved to the top";

    TestItem* next = Item(ResourceType::Fish_1);
    ASSERT_TRUE(queue->StoreInstant(next));
    // One item is left at index 0, so the next goes to index 1 and not into the recycled slot at
    // index 3.
    EXPECT_EQ(queue->slots[1]->item.get(), next);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
