/*
 * Checks how the manager registers pools and finds them by name. Pools reach it in two ways,
 * through poolsList before set-up or through AddPool afterwards, and in both a name belongs to the
 * first pool that claimed it. Look-ups go through static calls, which can set up the manager found
 * in the scene when nobody has done so yet.
 */
#include <gtest/gtest.h>

#include "tests/framework/pool/PoolFixture.h"

using namespace Orvane;
using Orvane::Testing::PoolTest;

namespace {

// Builds a pool without registering it. Its copies are made when the manager sets it up, as the
// empty repeat in the first test shows.
std::shared_ptr<Pool> Configured(const std::string& name, const std::string& templ, int size) {
    return std::make_shared<Pool>(PoolSettings(name, Engine::TemplateRef(templ), size, true));
}

struct Marker : Engine::Behaviour {};

}  // namespace

// The repeat stands between two good entries, so finding Bills shows that set-up carried on past
// it.
TEST_F(PoolTest, ARepeatedNameIsLeftOutAndSetUpGoesOn) {
    manager->poolsList = {Configured("Coins", "Coin", 1), Configured("Coins", "Gem", 2), Configured("Bills", "Bill", 2)};
    manager->Initialise();
    EXPECT_EQ(log.Count("[PoolManager] Pool name \"Coins\" is used more than once; the repeat is left out."), 1);
    EXPECT_EQ(PoolManager::GetPoolByName("Coins"), manager->poolsList[0]);
    ASSERT_NE(PoolManager::GetPoolByName("Bills"), nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("Bills")->PooledObjects().size(), 2u);
    // The repeat stays in poolsList but is not set up, so it has no copies.
    EXPECT_TRUE(manager->poolsList[1]->PooledObjects().empty());
}

TEST_F(PoolTest, AddingATakenNameReturnsTheRegisteredPool) {
    auto first = MakePool("Coins", "Coin", 1, true);
    auto second = PoolManager::AddPool(PoolSettings("Coins", Engine::TemplateRef("Gem"), 5, true));
    EXPECT_EQ(second, first);
    EXPECT_TRUE(log.Contains("[Pool manager] Adding a new pool failed. Name \"Coins\" already exists."));
    // Still 1 and not 5: the settings passed with a taken name are ignored, and the registered
    // pool isn't resized.
    EXPECT_EQ(first->PooledObjects().size(), 1u);
    EXPECT_FALSE(first->IsRuntimeCreated() && second != first);
}

TEST_F(PoolTest, LookUpsSetUpTheSceneManagerOnFirstUse) {
    // PoolExists doesn't start set-up, unlike GetPoolByName below.
    EXPECT_FALSE(PoolManager::PoolExists("Coins")) << "nothing is registered before set-up";
    manager->poolsList = {Configured("Coins", "Coin", 2)};
    auto pool = PoolManager::GetPoolByName("Coins");
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(manager->IsInited());
    EXPECT_EQ(PoolManager::instance(), manager);
    EXPECT_EQ(pool->PooledObjects().size(), 2u);
    EXPECT_TRUE(PoolManager::PoolExists("Coins"));
    EXPECT_EQ(PoolManager::GetPoolByName("Gems"), nullptr);
}

TEST_F(PoolTest, GenericLookUpOfAPlainPoolGivesNone) {
    MakePool("Coins", "Coin", 1, true);
    // The name is registered, but the pool isn't a typed one, so the caller gets null rather than
    // a wrongly typed pool.
    EXPECT_EQ(PoolManager::GetGenericPool<Marker>("Coins"), nullptr);
}

TEST_F(PoolTest, TemplateChecksByListIndex) {
    manager->poolsList = {Configured("Coins", "Coin", 0), Configured("Empty", "", 0)};
    EXPECT_TRUE(manager->IsAllTemplatesAssignedAtPool(0));
    EXPECT_FALSE(manager->IsAllTemplatesAssignedAtPool(1));
    // An index past the end of the list counts as having nothing unassigned.
    EXPECT_TRUE(manager->IsAllTemplatesAssignedAtPool(5));
}
