/*
 * Takes a treasure chest from its pool through its states: closed and shining after Init, open to
 * the player after Activate, and back in the pool after Disable. The tests call these methods
 * directly and read the trigger, ring and particles they switch. The pool has a single chest and
 * gives null while it is out, which is how a test sees whether the chest has been returned.
 */
#include <gtest/gtest.h>

#include "progression/offers/TreasureChestBehaviour.h"
#include "tests/progression/offers/OffersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// A "Treasure Chest" pool of one chest (trigger, ring, shine) and a ship's deck marker to put it on.
class TreasureChestTest : public OffersTest {
protected:
    TreasureChestTest() {
        // The template is registered before the pool that names it. Its trigger and ring start off
        // and its particles do not play on awake, so whatever is on in a test was switched on by
        // the chest's own methods.
        Engine::Testing::AddFixtureTemplate(*world, "TreasureChest", R"({"id": "root", "name": "TreasureChest", "components": [
            {"type": "BoxCollider", "id": "trigger", "enabled": false, "fields": {"isTrigger": true, "size": [2, 2, 2]}},
            {"type": "TreasureChestBehaviour", "fields": {"colliderRef": "trigger", "particleRing": "ring", "shineParticle": "shine"}}],
            "children": [{"id": "ring", "name": "Ring", "active": false},
                         {"id": "shine", "name": "Shine", "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]}]})");
        pool = PoolManager::AddPool(PoolSettings("Treasure Chest", Engine::TemplateRef("TreasureChest"), 1, false));
        deck = Create("Treasure Spawn");
        deck->transform().SetPosition({5, 2, 0});
    }

    // Gives null when the pool has no free chest. The false in SetParent keeps the local
    // placement, so the chest is placed relative to the deck marker.
    TreasureChestBehaviour* TakeChest() {
        Engine::GameObject* go = pool->GetPooledObject(true);
        if (!go) return nullptr;
        go->transform().SetParent(&deck->transform(), false);
        return go->GetComponent<TreasureChestBehaviour>();
    }
    static bool TriggerOn(const TreasureChestBehaviour& chest) { return chest.colliderRef->enabled(); }
    static bool RingShown(const TreasureChestBehaviour& chest) { return chest.particleRing->activeSelf(); }

    std::shared_ptr<Pool> pool;
    Engine::GameObject* deck = nullptr;
};

TEST_F(TreasureChestTest, AChestShinesClosedOnDeckAndOpensToThePlayerOnceActivated) {
    TreasureChestBehaviour* chest = TakeChest();
    ASSERT_NE(chest, nullptr);
    // Without this call the trigger and ring would still be off from the template, and the checks
    // after Init would pass even if Init left them alone.
    chest->Activate();  // a chest left open by its last ship
    chest->Init();
    EXPECT_FALSE(TriggerOn(*chest));
    EXPECT_FALSE(RingShown(*chest));
    EXPECT_TRUE(chest->shineParticle->gameObject().activeSelf());
    EXPECT_TRUE(chest->shineParticle->isPlaying());
    EXPECT_FALSE(chest->IsActivated());

    chest->Activate();
    EXPECT_TRUE(TriggerOn(*chest));
    EXPECT_TRUE(RingShown(*chest));
    EXPECT_TRUE(chest->IsActivated());
}

TEST_F(TreasureChestTest, DisablingReturnsAChestOnDeckToItsPoolAndLeavesAnInactiveOneAlone) {
    TreasureChestBehaviour* chest = TakeChest();
    ASSERT_NE(chest, nullptr);
    chest->Init();
    EXPECT_EQ(pool->GetPooledObject(true), nullptr) << "the pool's one chest is out";
    // Read before Disable, because leaving the parent must not change the position in the world.
    const Engine::Vector3 onDeck = chest->transform().position();

    chest->Disable();
    EXPECT_FALSE(chest->gameObject().activeSelf());
    EXPECT_EQ(chest->transform().parent(), nullptr) << "it leaves the ship";
    EXPECT_EQ(chest->transform().position(), onDeck) << "where it stood";

    // An inactive chest under some parent is not touched.
    chest->transform().SetParent(&deck->transform(), true);
    chest->Disable();
    EXPECT_EQ(chest->transform().parent(), &deck->transform());

    // The second Disable left the chest under the deck, so it is detached by hand before being
    // taken again. Getting the same pointer shows reuse of the pool's chest and not a new copy.
    chest->transform().SetParent(nullptr, true);
    EXPECT_EQ(TakeChest(), chest) << "back in the pool";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
