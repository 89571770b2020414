/*
 * Checks how ResourceManager builds its pools from database rows, hands items out and takes them
 * back, then how particular items behave. Pool tests use the fixture's manager or make another
 * with MakeManager, which then answers the static calls. The fish tests call TryJump many times,
 * because its result is drawn at random, and read the outcome from the clip that is playing. The
 * last test follows sushi through a box and back to their pool.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/SimpleAnimation.h"
#include "engine/time/Time.h"
#include "resources/items/FishResourceBehavior.h"
#include "resources/items/ShushiBoxResourceBehavior.h"
#include "tests/resources/ResourcesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

TEST_F(ResourcesTest, EachRowMakesANamedPoolFilledUpFront) {
    // Two kinds in place of the fixture's five, so the size check below also proves that the
    // static calls answer from the newest manager.
    MakeManager({ResourceType::Fish_1, ResourceType::Box}, 6);
    const auto& pools = ResourceManager::resources();
    ASSERT_EQ(pools.size(), 2u);
    const struct {
        ResourceType type;
        const char* name;
    } rows[] = {{ResourceType::Fish_1, "Resource Fish_1"}, {ResourceType::Box, "Resource Box"}};
    for (const auto& row : rows) {
        auto it = pools.find(row.type);
        ASSERT_NE(it, pools.end()) << row.name;
        EXPECT_EQ(it->second->Name(), row.name);
        ASSERT_EQ(it->second->PooledObjects().size(), 6u) << row.name;
        for (const auto& copy : it->second->PooledObjects()) {
            ASSERT_TRUE(copy);
            EXPECT_FALSE(copy->activeSelf()) << "a filled pool holds free copies";
            EXPECT_EQ(copy->GetComponent<ResourceBehavior>()->Type(), row.type);
        }
    }
    EXPECT_EQ(ResourceManager::instance()->gameObject().name(), "Resources");
}

TEST_F(ResourcesTest, HandingOutItems) {
    ResourceBehavior* fish = ResourceManager::GetResource(ResourceType::Fish_2);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->Type(), ResourceType::Fish_2);
    EXPECT_TRUE(fish->gameObject().activeSelf());

    EXPECT_TRUE(ResourceManager::GetResources(ResourceType::Box, 0).empty());
    EXPECT_EQ(ActiveItems(ResourceType::Box), 0) << "asking for none takes none";

    // Six are asked of a pool of four, so the pool has to add copies; the list must come back
    // complete and without nulls.
    auto many = ResourceManager::GetResources(ResourceType::Box, 6);
    ASSERT_EQ(many.size(), 6u) << "the pool of 4 grows";
    for (ResourceBehavior* b : many) EXPECT_TRUE(b && b->gameObject().activeSelf());

    // Takes back the items still in use, those the pool added to grow included.
    ResourceManager::Clear();
    EXPECT_EQ(ActiveItems(ResourceType::Box), 0);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_2), 0);
}

TEST_F(ResourcesTest, KindsWithoutARow) {
    // The fixture's manager has no row for Sushi_3. Single lookups then give null, and asking for
    // three items gives an empty list, not three nulls, so callers can loop over it without a
    // check.
    EXPECT_EQ(ResourceManager::GetResourceData(ResourceType::Sushi_3), nullptr);
    EXPECT_EQ(ResourceManager::GetIcon(ResourceType::Sushi_3), nullptr);
    ASSERT_NE(ResourceManager::GetResourceData(ResourceType::Box), nullptr);
    EXPECT_EQ(ResourceManager::GetResourceData(ResourceType::Box)->Price(), 3);

    EXPECT_EQ(ResourceManager::GetResource(ResourceType::Sushi_3), nullptr);
    EXPECT_TRUE(log.Contains("There is no pool of Sushi_3 items"));
    EXPECT_TRUE(ResourceManager::GetResources(ResourceType::Sushi_3, 3).empty());
}

TEST_F(ResourcesTest, ASecondRowOfAKindIsReportedAndLeftOut) {
    // The first row of a kind wins. A pool of 2 boxes, not 4, shows that the second row was
    // dropped and not merged.
    MakeManager({ResourceType::Box, ResourceType::Fish_1, ResourceType::Box}, 2);
    EXPECT_TRUE(log.Contains("lists Box twice"));
    EXPECT_EQ(ResourceManager::resources().size(), 2u);
    EXPECT_EQ(ResourceManager::resources().at(ResourceType::Box)->PooledObjects().size(), 2u);
}

TEST_F(ResourcesTest, PlainItemsLandAndAlwaysJump) {
    // Moves the clock off its start, so that a jump time counted from zero instead of from now
    // would fall below the range.
    StepFrames(3);
    TestItem* item = Item(ResourceType::Box);
    const float now = Engine::Time::time();
    // The qualified name calls the base version directly, whatever TestItem overrides. The next
    // jump must then lie within one second of now.
    item->ResourceBehavior::OnStored();
    EXPECT_GE(item->NextTimeJump(), now);
    EXPECT_LE(item->NextTimeJump(), now + 1);
    ResourceBehavior* plain = Create("Plain")->AddComponent<ResourceBehavior>();
    EXPECT_TRUE(plain->TryJump());
    EXPECT_TRUE(plain->TryFlex());
}

// A fish with the five clips and its head and tail markers.
class FishTest : public ResourcesTest {
protected:
    // The base constructor has already run, so the component types are registered by the time they
    // are added here. Both markers are children of the fish and keep their starting position until
    // a test moves them.
    FishTest() {
        Engine::GameObject* go = Create("Fish");
        top = &Create("Top", &go->transform())->transform();
        bottom = &Create("Bottom", &go->transform())->transform();
        anim = go->AddComponent<Engine::SimpleAnimation>();
        for (const char* clip : {"Slap", "flex", "flex reversed", "Fish_Jump", "Fish_Jump_Reversed"}) {
            Engine::AnimationClip c;
            c.name = clip;
            anim->AddClip(c);
        }
        anim->Stop();
        fish = go->AddComponent<FishResourceBehavior>();
        fish->animation = anim;
        fish->top = top;
        fish->bottom = bottom;
    }
    // The clip playing now, "" for none.
    std::string Playing() const {
        // Returns the first match in list order, so with two clips playing the later one would go
        // unseen. The loops below stop the animation before each try for that reason.
        for (const char* clip : {"Slap", "flex", "flex reversed", "Fish_Jump", "Fish_Jump_Reversed"})
            if (anim->IsPlaying(clip)) return clip;
        return "";
    }
    Engine::Transform* top;
    Engine::Transform* bottom;
    Engine::SimpleAnimation* anim;
    FishResourceBehavior* fish;
};

TEST_F(FishTest, WhichWayUpPicksTheClips) {
    // The top above the bottom calls for the reversed clips. Equal heights count as not reversed,
    // the same as the bottom being higher.
    const struct {
        float topY, bottomY;
        const char* flex;
        const char* jump;
    } cases[] = {{1, 0, "flex reversed", "Fish_Jump_Reversed"}, {0, 0, "flex", "Fish_Jump"}, {0, 1, "flex", "Fish_Jump"}};
    for (const auto& c : cases) {
        top->SetLocalPosition({0, c.topY, 0});
        bottom->SetLocalPosition({0, c.bottomY, 0});
        std::set<std::string> seen;
        // One call proves little, as the fish may flex, jump or do nothing. 400 tries give each
        // outcome room to appear.
        for (int i = 0; i < 400; ++i) {
            // Without this a clip left over from an earlier try would be recorded again, and
            // "nothing" might not be seen.
            anim->Stop();
            fish->TryJump();
            seen.insert(Playing());
        }
        EXPECT_TRUE(seen.count(c.flex)) << c.topY << " over " << c.bottomY;
        EXPECT_TRUE(seen.count(c.jump)) << c.topY << " over " << c.bottomY;
        // The empty string that Playing returns for no clip is one of the three. A fourth entry
        // would mean a clip for the wrong way up.
        EXPECT_EQ(seen.size(), 3u) << "flex, jump, or nothing";
    }
    fish->OnStored();
    // "Slap" heads the list in Playing, so it is returned even if the last try's clip still runs.
    EXPECT_EQ(Playing(), "Slap");
}

TEST_F(FishTest, AJumpNeverComesWithAFlex) {
    int jumps = 0, flexes = 0;
    for (int i = 0; i < 1000; ++i) {
        anim->Stop();
        const bool jumped = fish->TryJump();
        const std::string clip = Playing();
        if (jumped) {
            ++jumps;
            // The markers have not been moved, so they are level and the clips that are not
            // reversed are expected.
            EXPECT_EQ(clip, "Fish_Jump");
        } else if (!clip.empty()) {
            ++flexes;
            EXPECT_EQ(clip, "flex") << "a call that flexed reports no jump";
        }
    }
    // These are loose bounds on frequencies over 1000 calls. Changing the fish's chances, or the
    // order of its two draws, can break them though the code still works.
    EXPECT_GT(jumps, 30);
    EXPECT_GT(flexes, 60);
    EXPECT_LT(jumps, flexes) << "a jump needs the flex draw to fail first";
}

TEST_F(ResourcesTest, ASushiBoxGivesItsSushiBackOneFrameAfterItIsPutAway) {
    Engine::GameObject* boxObject = Create("Sushi Box");
    auto* pile = MakePile<ResourcePileChaoticBehavior>("Box Pile", [&](ResourcePileChaoticBehavior& p) {
        p.positionData = Column(4, 0.1f);
        p.data = PileData({1, 1, 1}, {1, 1, 1});
    });
    // As a child the pile is switched off along with the box, so the sushi must come back even
    // though the pile is inactive by then.
    pile->transform().SetParent(&boxObject->transform());
    auto* box = boxObject->AddComponent<ShushiBoxResourceBehavior>();
    box->storage = pile;
    StepFrames(2);
    for (int i = 0; i < 3; ++i) box->AddSushi(Item(ResourceType::Sushi_1, {3, 0, 0}));
    // The sushi start at x = 3, so time is left for them to settle before the box is put away.
    StepSeconds(2);
    ASSERT_EQ(pile->Count(), 3);
    ASSERT_EQ(ActiveItems(ResourceType::Sushi_1), 3);

    // Switching the box off is what puts it away. The return waits for the next step, so code that
    // reads the pile straight afterwards still finds three sushi.
    boxObject->SetActive(false);
    EXPECT_EQ(pile->Count(), 3) << "not in the same frame";
    Step();
    EXPECT_EQ(pile->Count(), 0);
    EXPECT_EQ(ActiveItems(ResourceType::Sushi_1), 0) << "the sushi are back in their pool";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
