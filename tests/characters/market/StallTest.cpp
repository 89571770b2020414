/*
 * Checks a single stall's life inside a built market: replacement by an upgrade, change of goods,
 * customer places, the lock and count badges, and the end of its level subscription. An upgrade
 * swaps the stall object for a new one, so a pointer from StallOf must be fetched again after
 * BuyStallUpgrade. The old object lives until the end of the frame, which is why tests step before
 * they count active items. Goods are counted twice, in the stall and among the active pool items,
 * to catch both loss and duplication.
 */
#include <glm/geometric.hpp>

#include "progression/experience/LockedByXPIndicator.h"
#include "engine/ui/Text.h"
#include "progression/ui/CarUIIndicator.h"
#include "tests/characters/market/MarketFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

class Stalls : public MarketTest {};

TEST_F(Stalls, AnUpgradedStallKeepsItsGoodsAndTheDropZoneWaitsForItsScaleIn) {
    MakeMarket();
    FillStall(0, 7);
    StallBehavior* old = StallOf(0);
    Engine::Handle<StallBehavior> oldHandle(old);
    // At z = 10 the player stands clear of the drop zone, so the stall can be replaced before any
    // goods are handed over.
    SimpleEntityStorageBehavior* player = MakeCarrier({-6, 0, 10}, ResourceType::Fish_1, 3);
    StepContacts();

    BuyStallUpgrade(0);
    StallBehavior* fresh = StallOf(0);
    ASSERT_NE(fresh, old);
    EXPECT_EQ(fresh->StorageCount(), 7);
    EXPECT_EQ(fresh->RequiredResource(), ResourceType::Fish_1);
    EXPECT_FALSE(fresh->IsBoundToDropZone());
    EXPECT_EQ(fresh->stallHolder->localScale().x, 0.0f);

    // The player walks into the drop zone while the new stall grows in: nothing is taken yet.
    player->transform().SetPosition({-6, 0, 3});
    StepContacts();
    EXPECT_FALSE(oldHandle.get());  // the old stall is gone at the end of that frame
    EXPECT_EQ(player->Count(), 3);
    EXPECT_EQ(fresh->StorageCount(), 7);

    ASSERT_TRUE(StepUntil([&] { return fresh->IsBoundToDropZone(); }, 0.3));
    EXPECT_FLOAT_EQ(fresh->stallHolder->localScale().x, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return player->IsEmpty(); }, 2));
    // The carried three fit exactly: 7 + 3 fills the ten places.
    EXPECT_EQ(fresh->StorageCount(), 10);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 10);  // the old stall's seven went back to the pool
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

TEST_F(Stalls, GoodsOnTheirWayIntoAStallThatIsReplacedAreKept) {
    MakeMarket();
    SimpleEntityStorageBehavior* player = MakeCarrier({-6, 0, 3}, ResourceType::Fish_1, 6);
    StepContacts();
    // The stall is replaced in mid-delivery: two of the six goods are stored and the other four
    // are still to arrive.
    ASSERT_TRUE(StepUntil([&] { return StallOf(0)->StorageCount() == 2; }, 2));
    BuyStallUpgrade(0);
    ASSERT_TRUE(StepUntil([&] { return player->IsEmpty(); }, 3));
    EXPECT_EQ(StallOf(0)->StorageCount(), 6);
    // Six active items for six stored goods: none was lost in the swap and none was created twice.
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 6);
}

TEST_F(Stalls, ASmallerStageKeepsWhatFits) {
    MakeMarket();
    BuyStallUpgrade(0);
    // Lets the second stage finish growing in before it is filled and replaced in its turn.
    StepSeconds(0.5);
    FillStall(0, 7);
    BuyStallUpgrade(0);  // ten places to five
    EXPECT_EQ(StallOf(0)->StorageCount(), kSmallStallPlaces);
    StepFrames(2);
    // Of the seven goods five fit; the other two must leave the scene instead of staying active
    // without a stall.
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), kSmallStallPlaces);
}

TEST_F(Stalls, AResourceChangeReplacesTheGoodsByAsManyOfTheNewKind) {
    MakeMarket();
    FillStall(0, 4);
    StallBehavior* stall = StallOf(0);
    stall->InitResource(ResourceManager::GetResourceData(ResourceType::Fish_1_Dead));
    EXPECT_EQ(stall->RequiredResource(), ResourceType::Fish_1_Dead);
    EXPECT_EQ(stall->storage->requiredResource, ResourceType::Fish_1_Dead);
    EXPECT_EQ(stall->StorageCount(), 4);
    // Counting by kind shows that the items themselves were exchanged, not just the stall's
    // required resource.
    EXPECT_EQ(stall->storage->CountType(ResourceType::Fish_1_Dead), 4);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0);
}

TEST_F(Stalls, PlacesAreHandedOutFreeFirstAndFreedAtExactlyTheirPoint) {
    MakeMarket();
    StallBehavior* stall = StallOf(0);
    std::vector<Vector3> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(stall->GetCustomerPosition());
    EXPECT_EQ(stall->GetAmountOfOcupiedPositions(), 3);
    EXPECT_GT(glm::distance(taken[0], taken[1]), 0.5f);
    EXPECT_GT(glm::distance(taken[1], taken[2]), 0.5f);
    // A fourth customer shares one of them; the count stays.
    const Vector3 shared = stall->GetCustomerPosition();
    EXPECT_TRUE(shared == taken[0] || shared == taken[1] || shared == taken[2]);
    EXPECT_EQ(stall->GetAmountOfOcupiedPositions(), 3);

    stall->OnPositionReleased(taken[1] + Vector3(0.01f, 0, 0));  // near is not the place
    EXPECT_EQ(stall->GetAmountOfOcupiedPositions(), 3);
    stall->OnPositionReleased(taken[1]);
    EXPECT_EQ(stall->GetAmountOfOcupiedPositions(), 2);
    // With the other two places still occupied, the one just released is the only free one, so the
    // answer is certain despite any random choice.
    EXPECT_EQ(stall->GetCustomerPosition(), taken[1]);
}

TEST_F(Stalls, TheLockBadgeShowsOneLevelBeforeTheStallOpens) {
    SetLevel(3);  // the converter part is open, the second fish-can stall needs level 5
    MakeMarket();
    StallBehavior* locked = StallOf(2);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->IsUnlocked());
    EXPECT_FALSE(locked->lockedByXPIndicator->gameObject().activeSelf());
    EXPECT_FALSE(DropZone(2)->gameObject().activeSelf());
    EXPECT_FALSE(locked->visuals->activeSelf());
    EXPECT_TRUE(DropZone(1)->gameObject().activeSelf());
    EXPECT_FALSE(StallOf(1)->lockedByXPIndicator->gameObject().activeSelf());

    SetLevel(4);
    // The level change alone brings up the badge, at 5 - 1 = 4; nobody calls the stall. Opening it
    // still takes the unlock below.
    EXPECT_TRUE(locked->lockedByXPIndicator->gameObject().activeSelf());
    EXPECT_FALSE(locked->IsUnlocked());

    locked->OnObjectUnlocked(LockedByXPItem::MarketTable_L1_D2_N2);
    EXPECT_TRUE(locked->IsUnlocked());
    EXPECT_FALSE(locked->lockedByXPIndicator->gameObject().activeSelf());
    EXPECT_TRUE(DropZone(2)->gameObject().activeSelf());
    EXPECT_TRUE(locked->visuals->activeSelf());
    // Leaves time for the visuals to grow to full size; they are active from the moment of
    // unlocking.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(locked->visuals->transform().localScale().x, 1.0f);
}

// The count badge: the goods on sale of the stall's capacity, following every change; a locked
// stall's badge is away until the stall opens.
TEST_F(Stalls, TheCountBadgeReadsTheGoodsOfTheCapacityAndALockedStallKeepsItAway) {
    SetLevel(3);
    MakeMarket();
    CarUIIndicator* open = StallOf(0)->indicator.get();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->capacity->text(), "0/10");
    FillStall(0, 4);
    EXPECT_EQ(open->capacity->text(), "4/10");
    EXPECT_TRUE(open->IsShowing());
    CarUIIndicator* locked = StallOf(2)->indicator.get();
    ASSERT_NE(locked, nullptr);
    // The badge object exists on a locked stall and is merely not showing, so it can appear as
    // soon as the stall opens.
    EXPECT_FALSE(locked->IsShowing());
    StallOf(2)->OnObjectUnlocked(LockedByXPItem::MarketTable_L1_D2_N2);
    EXPECT_TRUE(locked->IsShowing());
}

TEST_F(Stalls, AStallOneLevelAwayShowsItsBadgeAtOnce) {
    // Set before the market exists, so no level change reaches the stall; the badge has to come
    // from its own initialisation.
    SetLevel(4);
    MakeMarket();
    EXPECT_TRUE(StallOf(2)->lockedByXPIndicator->gameObject().activeSelf());
}

TEST_F(Stalls, ADestroyedStallStopsListeningForLevels) {
    SetLevel(3);
    // Taken before MakeMarket, so the difference counts the market's own listeners. It is one, and
    // destroying stall 2 removes it, so that listener belongs to the locked stall.
    const std::size_t before = ExperienceController::OnLevelIncreased().Count();
    MakeMarket();
    EXPECT_EQ(ExperienceController::OnLevelIncreased().Count(), before + 1);
    world->Destroy(&StallOf(2)->gameObject());
    // Destruction takes effect at the end of the frame, so the count is read after one step.
    StepFrames(1);
    EXPECT_EQ(ExperienceController::OnLevelIncreased().Count(), before);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
