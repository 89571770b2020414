/*
 * Checks typed pools, which keep a list of components beside the list of copies, so that the
 * component at an index belongs to the copy at that index. ParallelTo tests that rule after set-up
 * and again after a destroyed copy has been replaced. The templates come from the fixture world,
 * where Marked carries a PoolMarker of value 7 and Coin carries none. The last test takes another
 * path: its pools are described in scene data and are then looked up by name through the manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneManager.h"
#include "framework/pool/FrameworkPoolComponents.h"
#include "tests/framework/pool/PoolFixture.h"

using namespace Orvane;
using Engine::GameObject;
using Orvane::Testing::PoolMarker;
using Orvane::Testing::PoolTest;

namespace {

// Compares by index, so a right set of components in the wrong order fails. A copy without a
// PoolMarker must have a null component at its place.
bool ParallelTo(const std::vector<Engine::Handle<PoolMarker>>& components,
                const std::vector<Engine::Handle<GameObject>>& copies) {
    // The loop below indexes both lists with one counter, so unequal lengths have to be ruled out
    // first.
    if (components.size() != copies.size()) return false;
    // A copy that has been destroyed has an empty handle and is passed over, since it can't be
    // asked for its component.
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (copies[i] && components[i].get() != copies[i]->GetComponent<PoolMarker>()) return false;
    return true;
}

}  // namespace

TEST_F(PoolTest, TypedPoolsHandOutTheComponentOfEachCopy) {
    manager->Initialise();
    auto pool = std::make_shared<PoolGeneric<PoolMarker>>(PoolSettings("Markers", "Marked", 2, false));
    EXPECT_EQ(PoolManager::AddPool(pool), pool);
    EXPECT_EQ(PoolManager::GetGenericPool<PoolMarker>("Markers"), pool);
    ASSERT_TRUE(ParallelTo(pool->pooledComponents, pool->PooledObjects()));

    PoolMarker* first = pool->GetPooledComponent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(&first->gameObject(), pool->PooledObjects()[0].get());
    EXPECT_TRUE(first->gameObject().activeSelf());

    // The first copy is in use and the second is destroyed, so the next take has to fill place 1
    // again. The pool may not grow, which means a result can only come from that replacement.
    world->Destroy(pool->PooledObjects()[1].get());
    Step();
    PoolMarker* replaced = pool->GetPooledComponent();
    ASSERT_NE(replaced, nullptr);
    EXPECT_TRUE(log.Contains("Destroyed pool object located: Marked"));
    EXPECT_EQ(&replaced->gameObject(), pool->PooledObjects()[1].get());
    EXPECT_TRUE(ParallelTo(pool->pooledComponents, pool->PooledObjects()));

    int visited = 0;
    pool->ForEach([&](PoolMarker& m) { visited += m.value; });
    // Both copies are visited, the replacement included, and each carries the template's 7, so the
    // sum is 14.
    EXPECT_EQ(visited, 14);
}

TEST_F(PoolTest, CopiesWithoutTheComponentKeepTheirPlaces) {
    std::vector<MultiPoolTemplate> templates{{"Coin", 50, false}, {"Marked", 50, false}};
    auto multi = std::make_shared<PoolGeneric<PoolMarker>>(PoolSettings("Mixed", templates, 2, true));
    // One message for each of the two Coin copies; the two Marked copies add none.
    EXPECT_EQ(log.Count("has no PoolMarker component"), 2);
    ASSERT_EQ(multi->multiPooledComponents.size(), 2u);
    EXPECT_TRUE(ParallelTo(multi->multiPooledComponents[0], multi->MultiPooledObjects()[0]));
    EXPECT_TRUE(ParallelTo(multi->multiPooledComponents[1], multi->MultiPooledObjects()[1]));
    // The place is kept with a null component rather than left out, or later components would move
    // to lower indexes.
    EXPECT_EQ(multi->multiPooledComponents[0][0].get(), nullptr);
    EXPECT_NE(multi->multiPooledComponents[1][1].get(), nullptr);

    PoolMarker* marked = nullptr;
    // With two Marked copies ready, the third take is the one that makes the pool grow, and marked
    // ends up as the component of that new copy.
    for (int i = 0; i < 3; ++i) {
        GameObject* copy = multi->GetMultiPooledObjectByIndex(1, PooledObjectSettings());
        ASSERT_NE(copy, nullptr);
        marked = copy->GetComponent<PoolMarker>();
    }
    EXPECT_EQ(multi->multiPooledComponents[1].back().get(), marked) << "a grown copy's component sits at its index";
}

TEST_F(PoolTest, SeveralComponentsAreMadeWhenTheyRunOut) {
    auto pool = std::make_shared<PoolGeneric<PoolMarker>>(PoolSettings("Markers", "Marked", 2, false));
    pool->GetPooledComponent();
    // Names follow the spawn counter, so the expected one has to be worked out before the call
    // that makes the copy.
    const std::string grown = NextName("Marked", " e");
    // One of the two copies is already taken, so three components need the free one plus two new
    // ones, which brings the pool to 4 copies.
    std::vector<PoolMarker*> taken = pool->GetPooledComponents(3);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(&taken[0]->gameObject(), pool->PooledObjects()[1].get());
    EXPECT_EQ(taken[1]->gameObject().name(), grown) << "made even though the pool may not grow";
    for (PoolMarker* m : taken) EXPECT_TRUE(m->gameObject().activeSelf());
    EXPECT_EQ(pool->PooledObjects().size(), 4u);
}

TEST_F(PoolTest, ALiveObjectCanBeTheTemplate) {
    GameObject* row = Create("Row");
    // The value differs from the 7 of the Marked template, so finding 3 on a copy shows that it
    // was taken from this live object.
    row->AddComponent<PoolMarker>()->value = 3;
    const std::string first = NextName("Row", " ");
    auto pool = std::make_shared<PoolGeneric<PoolMarker>>(PoolSettings("Rows", ObjectTemplate(row), 1, true));
    ASSERT_EQ(pool->PooledObjects().size(), 1u);
    EXPECT_EQ(pool->PooledObjects()[0]->name(), first);
    EXPECT_EQ(pool->GetPooledComponent()->value, 3);
}

class PoolDataTest : public PoolTest {
protected:
    // The base constructor has already built the world; the pool components are registered here,
    // ahead of the scene load that names PoolManager as a type.
    PoolDataTest() { RegisterFrameworkPoolComponents(Engine::ComponentRegistry::Instance()); }
};

TEST_F(PoolDataTest, PoolsComeFromTheManagersSceneData) {
    // The fixture's own manager is removed first, so that the look-ups below are answered by the
    // manager that the scene brings.
    world->Destroy(managerObject);
    Step();
    Engine::Testing::LoadFixtureScene(*world, R"({"objects": [
        {"id": "box", "name": "Copies"},
        {"name": "Pools", "components": [{"type": "PoolManager", "fields": {"poolsList": [
            {"name": "Coins", "singlePoolTemplate": "Coin", "size": 2, "objectsContainer": "box"},
            {"name": "Balls", "type": "Multi", "size": 1, "autoSizeIncrement": false,
             "multiPoolTemplatesList": [{"template": "Red", "weight": 30}, {"template": "Blue", "weight": 70}]}
        ]}}]}
    ]})");
    auto coins = PoolManager::GetPoolByName("Coins");
    ASSERT_NE(coins, nullptr);
    ASSERT_EQ(coins->PooledObjects().size(), 2u);
    EXPECT_EQ(coins->PooledObjects()[0]->transform().parent(), &world->Find("Copies")->transform());
    auto balls = PoolManager::GetPoolByName("Balls");
    ASSERT_NE(balls, nullptr);
    EXPECT_EQ(balls->Type(), PoolType::Multi);
    // The size counts copies per template, so a size of 1 gives the second template one copy of
    // its own.
    EXPECT_EQ(balls->MultiPooledObjects()[1].size(), 1u);
    EXPECT_EQ(balls->multiPoolTemplatesList[1].weight, 70);
}
