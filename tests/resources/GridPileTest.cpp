/*
 * Drives a grid-shaped pile through storing, withdrawing, filling, clearing and swapping, and
 * checks which slot each item lands in and which events come out. Tests get a built pile from
 * MakeGrid, or an unbuilt one from MakePile, and take pooled items through the fixture's Item and
 * Items. Where events matter, an EventLog is attached after any setup stores, so that it records
 * the calls under test alone. Several tests also read the pile's layers and currentLayerId
 * directly, so they depend on slot order as well as on results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/resources/ResourcesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;
using Slot = StorageBehavior::Slot;

// Records the pile's events in the order they come.
struct EventLog {
    std::vector<std::string> events;
    // The handlers capture this, so the log has to stay at one address while the pile can raise
    // events. A copy would get no later events, since the handlers would still write to the first
    // log.
    explicit EventLog(StorageBehavior& s) {
        s.OnFilled.Add([this] { events.push_back("filled"); });
        s.OnEmptied.Add([this] { events.push_back("emptied"); });
        s.OnItemStored.Add([this](ResourceType t) { events.push_back("stored " + ResourceTypeName(t)); });
        s.OnItemWithdrawn.Add([this](ResourceType t) { events.push_back("withdrawn " + ResourceTypeName(t)); });
        s.OnCountChanged.Add([this](int n) { events.push_back("count " + std::to_string(n)); });
    }
    int CountOf(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // starts-with test. The bool adds 0 or 1, so the prefix "count" takes in "count 1" and
        // "count 12" alike.
        for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
        return n;
    }
};

class GridPileTest : public ResourcesTest {
protected:
    // Dimensions (3, 1, 2) with cells (1, 0.5, 1): 2 layers of 3 x 2.
    ResourcePileBehavior* Twelve(bool orderly = true) { return MakeGrid(PileData({3, 1, 2}, {1, 0.5f, 1}, orderly)); }
    // Compares addresses, not kinds, so it can follow one item among many alike. Gives the layer
    // index, 0 for the lowest, or -1 when no full slot holds the item.
    static int LayerOf(const ResourcePileBehavior& pile, const ResourceBehavior* item) {
        for (std::size_t i = 0; i < pile.layers.size(); ++i)
            for (const auto& s : pile.layers[i].fullSlots)
                if (s->item.get() == item) return static_cast<int>(i);
        return -1;
    }
    // A failed ASSERT in a helper leaves the helper, not the test. After a refused store the test
    // runs on with fewer items, already marked as failed.
    void FillWith(ResourcePileBehavior& pile, ResourceType type, int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(pile.StoreInstant(Item(type)));
    }
};

TEST_F(GridPileTest, TheLayoutExampleGivesItsSlotCentres) {
    ResourcePileBehavior* pile = Twelve();
    ASSERT_EQ(pile->layers.size(), 2u);
    EXPECT_EQ(pile->Capacity(), 12);
    // The grid is centred on the pile in x and z but stands on its floor in y. Three cells of
    // width 1 centre on -1, 0 and 1, two of depth 1 on -0.5 and 0.5, and two layers of height 0.5
    // on 0.25 and 0.75.
    const float xs[] = {-1, 0, 1}, zs[] = {-0.5f, 0.5f}, ys[] = {0.25f, 0.75f};
    for (int i = 0; i < 2; ++i) {
        const auto& slots = pile->layers[static_cast<std::size_t>(i)].emptySlots;
        ASSERT_EQ(slots.size(), 6u);
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < 3; ++k) {
                // Within a layer x runs fastest, then z. Index 4 is j = 1, k = 1, so the grid
                // position is (1, i, 1), centred at x = 0, z = 0.5.
                const Slot& s = *slots[static_cast<std::size_t>(j * 3 + k)];
                EXPECT_EQ(s.gridPos, glm::ivec3(k, i, j));
                EXPECT_FLOAT_EQ(s.initialLocalPos.x, xs[k]);
                EXPECT_FLOAT_EQ(s.initialLocalPos.y, ys[i]);
                EXPECT_FLOAT_EQ(s.initialLocalPos.z, zs[j]);
                EXPECT_EQ(s.adjustedLocalPos, s.initialLocalPos);
                EXPECT_TRUE(s.isStill);
            }
        }
    }
}

TEST_F(GridPileTest, CellsStretchToFillTheBox) {
    ResourcePileBehavior* pile = MakeGrid(PileData({2.5f, 1, 1}, {1, 1, 1}));
    // Only whole cells count: 2.5 holds two cells of 1, and each is widened to 1.25. Their centres
    // then lie half of that, 0.625, to either side of the middle.
    ASSERT_EQ(pile->Capacity(), 2);
    EXPECT_FLOAT_EQ(pile->layers[0].emptySlots[0]->initialLocalPos.x, -0.625f);
    EXPECT_FLOAT_EQ(pile->layers[0].emptySlots[1]->initialLocalPos.x, 0.625f);
}

TEST_F(GridPileTest, BeforeItsGridIsBuiltThePileHoldsNothing) {
    // MakeGrid would step frames until the grid stands, so MakePile is used here to catch the pile
    // before that.
    auto* pile = MakePile<ResourcePileBehavior>("Grid", [&](ResourcePileBehavior& p) { p.data = PileData({3, 1, 2}, {1, 0.5f, 1}); });
    EventLog events(*pile);
    for (int frame = 0; frame < 2; ++frame) {
        // Full and empty are not opposites: with no slots both hold. IsFull alone is therefore no
        // proof that there is something to withdraw.
        EXPECT_TRUE(pile->IsFull()) << frame;
        EXPECT_TRUE(pile->IsEmpty()) << frame;
        EXPECT_EQ(pile->Count(), 0);
        EXPECT_EQ(pile->Capacity(), 0);
        EXPECT_FALSE(pile->Store(Item(ResourceType::Box)));
        EXPECT_FALSE(pile->StoreInstant(Item(ResourceType::Box)));
        EXPECT_EQ(pile->Withdraw(ResourceType::Box), nullptr);
        EXPECT_EQ(pile->WithdrawFromTop(), nullptr);
        // Fill closes with a count event even when it could store nothing, so the two passes
        // account for the two events checked after the loop.
        pile->Fill(ResourceType::Box);
        EXPECT_EQ(pile->Count(), 0);
        // Stepping last means the passes see the pile after zero and one frames, and the checks
        // below see it after two.
        Step();
    }
    EXPECT_TRUE(pile->IsBuilt()) << "built two frames after creation";
    EXPECT_EQ(pile->Capacity(), 12);
    EXPECT_EQ(events.CountOf("count"), 2) << "one per fill, nothing else";
}

TEST_F(GridPileTest, AnOrderlyLayerFillsInCreationOrderAndGivesBackTheOldest) {
    ResourcePileBehavior* pile = Twelve();
    std::vector<TestItem*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(Item(ResourceType::Box));
        ASSERT_TRUE(pile->StoreInstant(items.back()));
    }
    const auto& full = pile->layers[0].fullSlots;  // newest first
    ASSERT_EQ(full.size(), 3u);
    // Slots were taken along x, and each newly filled one goes to the front of the list. The first
    // item, in cell (0, 0, 0), has therefore moved to the back.
    EXPECT_EQ(full[2]->gridPos, glm::ivec3(0, 0, 0));
    EXPECT_EQ(full[1]->gridPos, glm::ivec3(1, 0, 0));
    EXPECT_EQ(full[0]->gridPos, glm::ivec3(2, 0, 0));
    EXPECT_EQ(items[0]->transform().localPosition(), Vector3(-1, 0.25f, -0.5f));
    // Despite its name, the call takes the oldest item of the layer here, not the latest. It also
    // unparents the item, so the caller gets it free of the pile.
    EXPECT_EQ(pile->WithdrawFromTop(), items[0]);
    EXPECT_EQ(items[0]->transform().parent(), nullptr);
}

TEST_F(GridPileTest, EventsComeInTheirOrder) {
    ResourcePileBehavior* pile = MakeGrid(PileData({2, 1, 1}, {1, 1, 1}));
    EventLog events(*pile);
    ASSERT_TRUE(pile->StoreInstant(Item(ResourceType::Box)));
    // No frame is stepped in this test, so an item sent from (0, 3, 3) is counted at the call and
    // can be withdrawn at once. As it takes the last slot, "filled" comes ahead of its own
    // "stored" and "count".
    ASSERT_TRUE(pile->Store(Item(ResourceType::Fish_1, {0, 3, 3})));
    EXPECT_FALSE(pile->Store(Item(ResourceType::Box))) << "full";
    ASSERT_NE(pile->Withdraw(ResourceType::Box), nullptr);
    EXPECT_EQ(pile->Withdraw(ResourceType::Box), nullptr) << "none left: nothing happens";
    // The last item out follows the same pattern: "emptied" first, then "withdrawn", then "count
    // 0". A handler for "emptied" runs before the one for the item that caused it.
    ASSERT_NE(pile->Withdraw(ResourceType::Fish_1), nullptr);
    ASSERT_TRUE(pile->StoreInstant(Item(ResourceType::Box)));
    ASSERT_NE(pile->WithdrawFromTop(), nullptr);
    EXPECT_EQ(pile->WithdrawFromTop(), nullptr) << "empty: none, and nothing happens";
    // Comparing the whole list also proves that the refused store and the two withdrawals that
    // found nothing added no event.
    EXPECT_EQ(events.events, (std::vector<std::string>{"stored Box", "count 1", "filled", "stored Fish_1", "count 2",
                                                       "withdrawn Box", "count 1", "emptied", "withdrawn Fish_1",
                                                       "count 0", "stored Box", "count 1", "emptied",
                                                       "withdrawn Box", "count 0"}));
}

TEST_F(GridPileTest, FillingStoresToCapacityWithinTheCall) {
    ResourcePileBehavior* pile = Twelve();
    EventLog events(*pile);
    pile->Fill(ResourceType::Fish_1);
    EXPECT_EQ(pile->Count(), 12);
    EXPECT_TRUE(pile->IsFull());
    EXPECT_EQ(events.CountOf("count"), 13) << "one per item and one at the end";
    EXPECT_EQ(events.CountOf("filled"), 1);
    // No frame has passed since Fill, so each item's stored counter must already stand at 1 when
    // the call returns.
    for (const auto& layer : pile->layers)
        for (const auto& s : layer.fullSlots) EXPECT_EQ(static_cast<TestItem*>(s->item.get())->stored, 1);

    events.events.clear();
    pile->Fill(ResourceType::Fish_1);
    // With no free slot nothing is stored and "filled" is not raised again; the closing count is
    // all that remains.
    EXPECT_EQ(events.events, std::vector<std::string>{"count 12"});
}

TEST_F(GridPileTest, StoringMoreThanTheFreeSlotsStoresWhatFits) {
    ResourcePileBehavior* pile = MakeGrid(PileData({3, 1, 1}, {1, 1, 1}));
    EventLog events(*pile);
    std::vector<ResourceBehavior*> five = Items(ResourceType::Box, 5);
    // False does not mean that nothing went in. Items 0 to 2 took the three slots, while 3 and 4
    // were left without a parent.
    EXPECT_FALSE(pile->StoreInstant(five)) << "no room left";
    EXPECT_EQ(pile->Count(), 3);
    EXPECT_EQ(events.CountOf("stored"), 3);
    EXPECT_EQ(events.CountOf("filled"), 1);
    // A list raises one count event for the whole batch, unlike Fill, which raises one per item as
    // well.
    EXPECT_EQ(events.CountOf("count"), 1);
    EXPECT_EQ(five[3]->transform().parent(), nullptr) << "left with the caller";
    EXPECT_EQ(five[4]->transform().parent(), nullptr);
    EXPECT_FALSE(pile->StoreInstant(Items(ResourceType::Box, 1)));
    EXPECT_EQ(events.CountOf("count"), 1) << "a full pile raises nothing";
}

TEST_F(GridPileTest, LayersAdvanceAndComeBack) {
    ResourcePileBehavior* pile = Twelve();
    FillWith(*pile, ResourceType::Box, 5);
    EXPECT_EQ(pile->currentLayerId, 0);
    FillWith(*pile, ResourceType::Box, 1);
    EXPECT_EQ(pile->currentLayerId, 1) << "the store that fills a layer moves on";
    FillWith(*pile, ResourceType::Box, 6);
    // Two layers have indexes 0 and 1, so 2 is one past the end and marks a full pile. Check for
    // it before using currentLayerId as an index.
    EXPECT_EQ(pile->currentLayerId, 2);

    ASSERT_NE(pile->WithdrawFromTop(), nullptr);
    EXPECT_EQ(pile->currentLayerId, 1) << "from the top layer, which stays current";
    TestItem* back = Item(ResourceType::Box);
    ASSERT_TRUE(pile->StoreInstant(back));
    EXPECT_EQ(LayerOf(*pile, back), 1);

    // Storing the item again made the pile full, so five withdrawals leave one of the six in layer
    // 1, and the next one empties that layer.
    for (int i = 0; i < 5; ++i) ASSERT_NE(pile->WithdrawFromTop(), nullptr);
    EXPECT_EQ(pile->layers[1].Count(), 1);
    ASSERT_NE(pile->WithdrawFromTop(), nullptr);
    EXPECT_EQ(pile->currentLayerId, 0) << "layer 0 is full, layer 1 empty";
    TestItem* next = Item(ResourceType::Box);
    // The current layer is 0 and has no free slot, so the store must move on to layer 1 instead of
    // refusing.
    ASSERT_TRUE(pile->Store(next));
    EXPECT_EQ(LayerOf(*pile, next), 1);
}

TEST_F(GridPileTest, AHoleBelowIsRefilledFromTheTopWithAPop) {
    ResourcePileBehavior* pile = Twelve();
    // Five boxes and the fish fill layer 0, and three boxes go above. Taking the fish leaves 8
    // items, and one box drops into its slot, which gives 6 below and 2 above.
    FillWith(*pile, ResourceType::Box, 5);
    TestItem* fish = Item(ResourceType::Fish_1);
    ASSERT_TRUE(pile->StoreInstant(fish));
    FillWith(*pile, ResourceType::Box, 3);
    ASSERT_EQ(LayerOf(*pile, fish), 0);

    ASSERT_EQ(pile->Withdraw(ResourceType::Fish_1), fish);
    EXPECT_EQ(pile->Count(), 8);
    EXPECT_TRUE(pile->layers[0].IsFull());
    EXPECT_EQ(pile->layers[1].Count(), 2);
    const auto& pops = pile->scaleBehavior->ScaleCases();
    ASSERT_EQ(pops.size(), 1u);
    // Refers to the slot, which belongs to its layer, and not to the scale case, so it can still
    // be read once the case is gone.
    const Slot& hole = *pops[0].slot;
    EXPECT_EQ(hole.gridPos.y, 0);
    EXPECT_TRUE(hole.isStill);
    // The fixture sets scaleDuration to 0.3, so half a second covers the whole pop. Until it ends
    // the slot stays still; afterwards the item has full scale and sits at the adjusted position.
    StepSeconds(0.5);
    EXPECT_TRUE(pile->scaleBehavior->ScaleCases().empty());
    EXPECT_FALSE(hole.isStill);
    EXPECT_EQ(hole.item->transform().localPosition(), hole.adjustedLocalPos);
    EXPECT_EQ(hole.item->transform().localScale(), Vector3(1.0f));

    pile->Fill(ResourceType::Box);
    TestItem* last = static_cast<TestItem*>(pile->layers[0].fullSlots.back()->item.get());
    // Changing the kind in place gives the full pile a single Fish_2, in the bottom layer.
    // currentLayerId is past the end at this point, so the search has to begin at the top layer
    // and work down to it.
    last->type = ResourceType::Fish_2;
    EXPECT_EQ(pile->Withdraw(ResourceType::Fish_2), last) << "a full pile is searched from the top down";
}

TEST_F(GridPileTest, ClearingIsSilentAndStartsAgainAtTheBottom) {
    ResourcePileBehavior* pile = Twelve();
    pile->Fill(ResourceType::Box);
    EventLog events(*pile);
    pile->Clear();
    EXPECT_TRUE(events.events.empty());
    // Items are counted by their active copies in the pool, so zero shows that clearing gave them
    // back and did not merely detach them.
    EXPECT_EQ(ActiveItems(ResourceType::Box), 0);
    EXPECT_EQ(pile->currentLayerId, 0);
    EXPECT_TRUE(pile->IsEmpty());
    TestItem* next = Item(ResourceType::Box);
    ASSERT_TRUE(pile->Store(next));
    EXPECT_EQ(LayerOf(*pile, next), 0);
}

TEST_F(GridPileTest, SwappingReplacesOnlyThatKindInPlace) {
    ResourcePileBehavior* pile = Twelve(false);
    FillWith(*pile, ResourceType::Fish_1, 4);
    FillWith(*pile, ResourceType::Box, 2);
    // Keeps slot addresses and world positions from before the swap. The loop at the end reads
    // through these pointers, so it relies on the swap keeping the slots and changing just their
    // items.
    std::vector<std::pair<const Slot*, Vector3>> places;
    for (const auto& s : pile->layers[0].fullSlots) places.emplace_back(s.get(), s->item->transform().position());
    EventLog events(*pile);
    // The new kind is passed first and the one it replaces second; turned round, the call would
    // find no Fish_2 to replace.
    pile->SwapResources(ResourceType::Fish_2, ResourceType::Fish_1);
    EXPECT_TRUE(events.events.empty());
    EXPECT_EQ(pile->Count(), 6);
    EXPECT_EQ(pile->CountType(ResourceType::Fish_2), 4);
    EXPECT_EQ(pile->CountType(ResourceType::Fish_1), 0);
    EXPECT_EQ(pile->CountType(ResourceType::Box), 2);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0);
    for (const auto& [slot, at] : places) {
        EXPECT_EQ(slot->item->transform().parent(), &pile->transform());
        EXPECT_LT(glm::length(slot->item->transform().position() - at), 1e-5f);
    }
}

TEST_F(GridPileTest, RefusesAMissingItemAndALayoutWithNoCell) {
    ResourcePileBehavior* pile = Twelve();
    EXPECT_FALSE(pile->Store(nullptr));
    // The cast picks the single-item overload, as StoreInstant also takes a list.
    EXPECT_FALSE(pile->StoreInstant(static_cast<ResourceBehavior*>(nullptr)));
    EXPECT_EQ(log.Count("Trying to store null ref resource"), 2);
    EXPECT_EQ(pile->Count(), 0);

    // The box is 0.2 high and a cell 0.5, so not even one layer fits. The pile reports this and
    // then behaves like one with no slots.
    ResourcePileBehavior* flat = MakeGrid(PileData({3, 0.2f, 2}, {1, 0.5f, 1}));
    EXPECT_TRUE(log.Contains("holds no cell"));
    EXPECT_EQ(flat->Capacity(), 0);
    EXPECT_TRUE(flat->IsFull());
    EXPECT_TRUE(flat->IsEmpty());
    EXPECT_EQ(flat->WithdrawFromTop(), nullptr);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
