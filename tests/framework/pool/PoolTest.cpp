/*
 * Checks the pool itself: how it picks a free copy, what it does when none is left, and in which
 * order it applies the settings of a take. A take goes through the copies by index and hands out
 * the first free one; a destroyed copy is made anew at its place, and growth comes last, if it is
 * allowed. Multi pools first choose a template by weight and then do the same within that
 * template's list. Copies aren't handed back by a call of their own: deactivating one makes it
 * free.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/framework/pool/PoolFixture.h"

using namespace Orvane;
using Engine::GameObject;
using Engine::Vector3;
using Orvane::Testing::PoolTest;

TEST_F(PoolTest, CopiesAreNamedAndGrowOnDemand) {
    // Worked out before MakePool, since making the copies moves the spawn counter on.
    const std::string first = NextName("Coin", " ");
    auto pool = MakePool("Coins", "Coin", 3, true);
    ASSERT_EQ(pool->PooledObjects().size(), 3u);
    EXPECT_EQ(pool->PooledObjects()[0]->name(), first);
    for (auto& copy : pool->PooledObjects()) EXPECT_FALSE(copy->activeSelf());

    std::vector<GameObject*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(pool->GetPooledObject());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(taken[i], pool->PooledObjects()[i].get());

    // Copies made by growth carry the mark e in their names, while those made at set-up or as
    // replacements don't.
    const std::string grown = NextName("Coin", " e");
    GameObject* fourth = pool->GetPooledObject();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->name(), grown);
    EXPECT_TRUE(fourth->activeSelf());
    EXPECT_EQ(pool->PooledObjects().size(), 4u);
}

TEST_F(PoolTest, AFreeCopyIsAnInactiveOne) {
    auto pool = MakePool("Coins", "Coin", 3, false);
    GameObject* a = pool->GetPooledObject();
    GameObject* b = pool->GetPooledObject();
    GameObject* c = pool->GetPooledObject();
    EXPECT_EQ(pool->GetPooledObject(), nullptr) << "a full pool that may not grow gives none";

    b->SetActive(false);  // giving it back
    // A take without activation leaves the copy inactive, so the pool doesn't count it as used and
    // the next take returns the same one.
    EXPECT_EQ(pool->GetPooledObject(false), b);
    EXPECT_FALSE(b->activeSelf()) << "taken without activation, so still free";
    EXPECT_EQ(pool->GetPooledObject(), b);
    (void)a;
    (void)c;
}

TEST_F(PoolTest, HierarchyFormsTestActivityInTheTree) {
    auto pool = MakePool("Coins", "Coin", 1, false);
    GameObject* holder = Create("Holder");
    GameObject* copy = pool->GetPooledObject(PooledObjectSettings().SetParrent(&holder->transform()));
    // This leaves the copy's own flag set but makes it inactive in the tree, which is the
    // difference between the two takes below.
    holder->SetActive(false);
    ASSERT_TRUE(copy->activeSelf());
    // The plain take looks at the copy's own flag, finds it in use and, as the pool may not grow,
    // gives null.
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    EXPECT_EQ(pool->GetHierarchyPooledObject(Vector3{1, 2, 3}), copy);
    EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
}

namespace {

// Records where its object stood when it was activated.
struct ActivationProbe : Engine::Behaviour {
    Engine::Transform* parentAtEnable = nullptr;
    Vector3 localAtEnable{0.0f};
    int enables = 0;
    void OnEnable() override {
        ++enables;
        parentAtEnable = transform().parent();
        localAtEnable = transform().localPosition();
    }
};

}  // namespace

TEST_F(PoolTest, SetupAppliesParentFirstAndActivationLast) {
    auto pool = MakePool("Coins", "Coin", 2, false);
    // The copies are still inactive here, so no probe has counted an enable before the take.
    for (auto& copy : pool->PooledObjects()) copy->AddComponent<ActivationProbe>();
    GameObject* parent = Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    // The offset and the scale make world and local values differ, so mixing up the two would show
    // in the positions below.
    parent->transform().SetLocalScale(Vector3{2});

    // The position is a world one and comes out as given in spite of the parent's offset of 10 and
    // scale of 2.
    GameObject* a = pool->GetPooledObject(PooledObjectSettings().SetParrent(&parent->transform()).SetPosition({1, 2, 3}));
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));

    // A local position set after the parent stays as given.
    GameObject* b = pool->GetPooledObject(PooledObjectSettings()
                                              .SetLocalPosition({0, 1, 0})
                                              .SetParrent(&parent->transform())
                                              .SetLocalScale(Vector3{0.5f})
                                              .SetEulerRotation({0, 90, 0}));
    auto* probe = b->GetComponent<ActivationProbe>();
    // One activation, with parent and local position already in place: OnEnable code can rely on
    // where its object stands.
    EXPECT_EQ(probe->enables, 1);
    EXPECT_EQ(probe->parentAtEnable, &parent->transform());
    EXPECT_EQ(probe->localAtEnable, Vector3(0, 1, 0));
    EXPECT_EQ(b->transform().localScale(), Vector3(0.5f));
    EXPECT_NEAR(b->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PoolTest, ADestroyedCopyIsReplacedAtItsIndex) {
    auto pool = MakePool("Coins", "Coin", 3, false);
    GameObject* first = pool->GetPooledObject();
    // Place 1 is the first one not in use, so the next take meets the destroyed copy before the
    // free one at place 2.
    world->Destroy(pool->PooledObjects()[1].get());
    Step();

    // The name has no e, because filling a place again isn't growth; that is also why it works in
    // a pool that may not grow.
    const std::string replacement = NextName("Coin", " ");
    GameObject* taken = pool->GetPooledObject();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->name(), replacement);
    EXPECT_EQ(pool->PooledObjects()[1].get(), taken);
    EXPECT_EQ(pool->PooledObjects()[0].get(), first);
    EXPECT_EQ(pool->PooledObjects().size(), 3u);
}

TEST_F(PoolTest, AMissingTemplateIsReportedOnEveryTake) {
    auto pool = MakePool("Empty", "", 3, true);
    EXPECT_EQ(log.Count("[PoolManager] There's no attached template at pool \"Empty\""), 1);
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    // One message from set-up and one from each of the two takes. The pool stays uninitialised, so
    // a take runs into the missing template again.
    EXPECT_EQ(log.Count("[PoolManager] There's no attached template at pool \"Empty\""), 3);
    EXPECT_FALSE(pool->IsInited());
}

TEST_F(PoolTest, ReturningEverythingAndClearing) {
    GameObject* container = Create("Container");
    manager->Initialise();
    auto pool = PoolManager::AddPool(PoolSettings("Coins", Engine::TemplateRef("Coin"), 2, true, &container->transform()));
    GameObject* holder = Create("Holder");
    // Moved out of the container on purpose, so that the return has a parent to restore.
    GameObject* a = pool->GetPooledObject(PooledObjectSettings().SetParrent(&holder->transform()));
    GameObject* b = pool->GetPooledObject();
    // With true the copies also go back under the pool's container instead of staying where they
    // were used.
    pool->ReturnToPoolEverything(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(a->transform().parent(), &container->transform());

    // The handle turns empty when the object is destroyed, so it can be tested after Clear, when
    // the raw pointer a may no longer be used.
    Engine::Handle<GameObject> ha(a);
    pool->Clear();
    Step();
    EXPECT_FALSE(ha);
    EXPECT_TRUE(pool->PooledObjects().empty());
    // Clearing drops the copies but not the set-up, so the next take goes straight to growth.
    EXPECT_TRUE(pool->IsInited());
    EXPECT_NE(pool->GetPooledObject(), nullptr) << "a cleared pool that may grow makes a new copy";
}

// The weights are added up in list order, and the first entry whose running sum is at least the
// draw wins.
TEST_F(PoolTest, WeightedDrawsPickTheFirstEntryReachingTheDraw) {
    auto make = [](std::vector<int> weights) {
        PoolSettings s;
        s.SetName("Multi").SetType(PoolType::Multi);
        for (int w : weights) s.multiPoolTemplatesList.push_back({Engine::TemplateRef("T"), w, false});
        return std::make_shared<Pool>(s);
    };
    struct Case {
        std::vector<int> weights;
        int r;
        int entry;
        bool error;
    };
    // With 50 and 50 the sums are 50 and 100, so a draw of 50 still gives entry 0 and 51 gives
    // entry 1. With 30 and 30 the sums end at 60, so 80 reaches no entry: the error is logged and
    // entry 0 is used. A first weight of 0 leaves the sum at 0, so a draw of 1 passes on to entry
    // 1.
    const Case cases[] = {
        {{50, 50}, 1, 0, false},  {{50, 50}, 50, 0, false}, {{50, 50}, 51, 1, false},
        {{50, 50}, 100, 1, false}, {{30, 30}, 60, 1, false}, {{30, 30}, 80, 0, true},
        {{0, 100}, 1, 1, false},
    };
    for (const Case& c : cases) {
        // The log is shared by the cases, so an error left from an earlier one would spoil the
        // check below.
        log.Clear();
        auto pool = make(c.weights);
        EXPECT_EQ(pool->MultiEntryForDraw(c.r), c.entry) << c.r;
        const std::string error = "[Pool Manager] Random value(" + std::to_string(c.r) +
                                  ") is out of weights sum range at pool: \"Multi\"";
        EXPECT_EQ(log.Contains(error), c.error) << c.r;
    }
}

TEST_F(PoolTest, MultiPoolsDrawTemplatesAndReplaceDestroyedCopies) {
    manager->Initialise();
    // Red weighs 0, so a draw of 1 or more goes past it and the three takes must be Blue.
    std::vector<MultiPoolTemplate> templates{{Engine::TemplateRef("Red"), 0, false}, {Engine::TemplateRef("Blue"), 100, false}};
    auto pool = PoolManager::AddPool(PoolSettings("Balls", templates, 2, true));
    ASSERT_EQ(pool->MultiPooledObjects().size(), 2u);
    EXPECT_EQ(pool->MultiPooledObjects()[0].size(), 2u) << "size copies per template";
    Engine::Random::InitState(8);
    for (int i = 0; i < 3; ++i) {
        GameObject* copy = pool->GetPooledObject();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name().rfind("Blue(Clone)", 0), 0u) << copy->name();
    }
    // Two copies were ready and the third take added one. The Red list isn't touched by this
    // growth.
    EXPECT_EQ(pool->MultiPooledObjects()[1].size(), 3u);

    GameObject* red = pool->GetMultiPooledObjectByIndex(0, PooledObjectSettings());
    ASSERT_NE(red, nullptr);
    // Red copy 0 is in use, so the next take from this list has to fill the emptied place 1, and
    // the list stays at two.
    world->Destroy(pool->MultiPooledObjects()[0][1].get());
    Step();
    GameObject* again = pool->GetMultiPooledObjectByIndex(0, PooledObjectSettings());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pool->MultiPooledObjects()[0][1].get(), again);
    EXPECT_EQ(pool->MultiPooledObjects()[0].size(), 2u);
}

// The weights are shared out to a total of 100: locked entries keep theirs, and the rest is split
// evenly among the others, whatever they held before.
TEST(PoolWeights, RebalancingSharesTheRestAmongUnlockedEntries) {
    auto weights = [](std::vector<std::pair<int, bool>> in) {
        std::vector<MultiPoolTemplate> t;
        for (auto [w, locked] : in) t.push_back({Engine::TemplateRef("T"), w, locked});
        Pool::RecalculateWeights(t);
        std::vector<int> out;
        for (auto& e : t) out.push_back(e.weight);
        return out;
    };
    // 100 less the locked 40 leaves 60, which is 20 for each of the three unlocked entries.
    EXPECT_EQ(weights({{40, true}, {0, false}, {0, false}, {0, false}}), (std::vector<int>{40, 20, 20, 20}));
    // 100 split three ways is 33 with 1 left over, and the first entry takes the remainder.
    EXPECT_EQ(weights({{5, false}, {5, false}, {5, false}}), (std::vector<int>{34, 33, 33}));
    // The lock on the middle entry leaves 30, so its neighbours get 15 each and the old 10 is
    // forgotten.
    EXPECT_EQ(weights({{10, false}, {70, true}, {0, false}}), (std::vector<int>{15, 70, 15}));
    // With no unlocked entry there is nothing to share, and the weights stay as they are.
    EXPECT_EQ(weights({{60, true}, {40, true}}), (std::vector<int>{60, 40}));
}

// However a copy before the later takes becomes free again, the next take finds it first.
TEST_F(PoolTest, ACopyFreedBeforeLaterTakesIsFoundFirst) {
    enum class Way { OwnFlag, Ancestor, Destroyed };
    for (Way way : {Way::OwnFlag, Way::Ancestor, Way::Destroyed}) {
        // Pools of earlier rounds stay registered, and a taken name would return the old pool, so
        // each round needs its own name.
        auto pool = MakePool("Coins " + std::to_string(static_cast<int>(way)), "Coin", 3, true);
        GameObject* holder = Create("Holder");
        // Switching off the holder leaves the copy's own flag set, so only the test of activity in
        // the tree sees that copy as free.
        const bool hierarchy = way == Way::Ancestor;
        std::vector<GameObject*> taken;
        for (int i = 0; i < 3; ++i) {
            PooledObjectSettings s(true, hierarchy);
            // Only the first copy goes under the holder; otherwise switching the holder off would
            // free the later ones too.
            if (i == 0) s.SetParrent(&holder->transform());
            taken.push_back(pool->GetPooledObject(s));
        }
        switch (way) {
            case Way::OwnFlag: taken[0]->SetActive(false); break;
            case Way::Ancestor: holder->SetActive(false); break;
            case Way::Destroyed: world->Destroy(taken[0]); Step(); break;
        }
        GameObject* next = pool->GetPooledObject(PooledObjectSettings(true, hierarchy));
        // Compared with the pool's own list and not with taken[0], which no longer points to a
        // live object in the Destroyed round.
        EXPECT_EQ(next, pool->PooledObjects()[0].get()) << static_cast<int>(way);
        EXPECT_EQ(pool->PooledObjects().size(), 3u) << "no growth while a copy is free";
    }
}
