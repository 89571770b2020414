/*
 * Checks when scene loads and unloads take effect, and what they do to objects, hooks, the active
 * scene and the level clock. Each request returns an operation at once, and the work is done in a
 * later Step, so tests look at the operation and the world on both sides of that call. The fixture
 * adds two small scenes as JSON: Harbour, whose two Tracers refer to each other, and Market, with
 * one. The order of hooks is read from the Trace() list that all Tracers share.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SceneFixture.h"

using namespace Engine;
using namespace SceneTests;

namespace {

class SceneManagerTest : public Testing::SceneTest {
protected:
    SceneManagerTest() {
        RegisterTestComponents();
        // The trace is static and outlives a test, so entries left by an earlier one would spoil
        // the comparisons.
        Trace().clear();
        auto& db = AssetDatabase::Of(*world);
        db.SetRoots({});
        // B's Tracer reads A's value in Awake: every field of a scene is set before any hook.
        db.AddSource(AssetKind::Scene, "Harbour", R"({"objects": [
            {"name": "A", "components": [{"type": "Tracer", "id": 1, "fields": {"value": 4, "peer": 2}}]},
            {"name": "B", "components": [{"type": "Tracer", "id": 2, "fields": {"value": 5, "peer": 1}}]}]})");
        db.AddSource(AssetKind::Scene, "Market", R"({"objects": [{"name": "Stall", "components": [{"type": "Tracer"}]}]})");
    }
    SceneManager& scenes() { return world->scenes(); }
};

}  // namespace

TEST_F(SceneManagerTest, ALoadFinishesInStepTwoOfTheNextFrame) {
    int loaded = 0, completed = 0;
    auto c = scenes().sceneLoaded.Connect([&](Scene* s, LoadSceneMode m) {
        ++loaded;
        EXPECT_EQ(s->name, "Harbour");
        EXPECT_EQ(m, LoadSceneMode::Single);
        EXPECT_TRUE(world->Find("A"));  // the objects exist and were created
    });
    auto op = scenes().LoadSceneAsync("Harbour");
    op->completed.Add([&](SceneOperation& o) {
        ++completed;
        EXPECT_EQ(loaded, 1);  // the scene event comes first
        EXPECT_TRUE(o.isDone());
    });
    // The request alone changes nothing: the operation is open and no object exists until the
    // frame runs.
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(world->Find("A", true));
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(op->scene());
    EXPECT_EQ(scenes().GetActiveScene(), op->scene());
    EXPECT_EQ(world->Find("A")->scene(), op->scene());
    // One more frame shows that the completion callback isn't called a second time.
    Step();
    EXPECT_EQ(completed, 1);
}

// All creation and enable hooks of a loaded scene run before any of its start hooks, and
// every field (references included) is set before the first hook.
TEST_F(SceneManagerTest, CreationAndEnableHooksAllRunBeforeAnyStart) {
    scenes().LoadSceneAsync("Harbour");
    Step();
    // A's Awake already reads 5, the value of B, although B's own Awake comes later. Awake and
    // OnEnable run as a pair for one object before the next object's turn; the Start hooks wait
    // until both pairs are through.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Awake peer=5", "A.OnEnable", "B.Awake peer=4", "B.OnEnable", "A.Start",
                                                 "B.Start"}));
}

TEST_F(SceneManagerTest, ASingleLoadDestroysAllButKeptObjects) {
    GameObject* kept = Create("Kept");
    kept->AddComponent<Tracer>();
    // Only the parent is marked; its child survives because it hangs below it.
    world->DontDestroyOnLoad(kept);
    GameObject* keptChild = Create("KeptChild", &kept->transform());
    Create("Dropped")->AddComponent<Tracer>();
    scenes().LoadSceneAsync("Harbour");
    Step();
    // Drops the entries made while Harbour came in, including those of "Dropped", so that the list
    // holds just the change from Harbour to Market.
    Trace().clear();
    scenes().LoadSceneAsync("Market");
    Step();
    EXPECT_TRUE(world->Find("Kept"));
    EXPECT_TRUE(world->Find("KeptChild"));
    EXPECT_EQ(keptChild->transform().parent(), &kept->transform());
    EXPECT_FALSE(world->Find("Dropped", true));
    EXPECT_FALSE(world->Find("A", true));
    EXPECT_TRUE(world->Find("Stall"));
    // The old scene's objects are gone before the new one's are created.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy",
                                                 "Stall.Awake peer=none", "Stall.OnEnable", "Stall.Start"}));
    // The kept objects don't count as a scene of their own.
    EXPECT_EQ(scenes().sceneCount(), 1);
    EXPECT_EQ(scenes().GetActiveScene()->name, "Market");
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsTheOthersAndTheActiveScene) {
    scenes().LoadSceneAsync("Harbour");
    Step();
    Scene* harbour = scenes().GetActiveScene();
    auto op = scenes().LoadSceneAsync("Market", LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(world->Find("A"));
    EXPECT_TRUE(world->Find("Stall"));
    EXPECT_EQ(scenes().GetActiveScene(), harbour);
    EXPECT_EQ(scenes().sceneCount(), 2);
    EXPECT_EQ(scenes().GetSceneByName("Market"), op->scene());
    auto roots = scenes().GetRootGameObjects(op->scene());
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "Stall");
    EXPECT_TRUE(scenes().SetActiveScene(op->scene()));
    // New objects go to the active scene, which is now Market.
    EXPECT_EQ(Create("New")->scene(), op->scene());
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsOnASingleLoadOnly) {
    // Lets the clock run up first, so that the zero below can only come from the load.
    StepSeconds(1.0);
    scenes().LoadSceneAsync("Harbour");
    Step(0.1);
    // The load finishes within this 0.1 s frame and the clock reads 0 at its end, not 0.1.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0, 1e-6);
    StepSeconds(0.5, 0.1);
    scenes().LoadSceneAsync("Market", LoadSceneMode::Additive);
    Step(0.1);
    // 0.5 s of frames plus the 0.1 s frame that finished Market make 0.6; a restart by the
    // additive load would have given about 0.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.6, 1e-4);
}

TEST_F(SceneManagerTest, ASimulatedLoadDurationHoldsTheLoadBack) {
    // With frames of 0.1 s, a duration of 0.3 s keeps the operation open for two frames and lets
    // it finish in the third.
    scenes().SetLoadDuration(0.3);
    auto op = scenes().LoadSceneAsync("Harbour");
    Step(0.1);
    EXPECT_FALSE(op->isDone());
    const float early = op->progress();
    EXPECT_GT(early, 0.0f);
    Step(0.1);
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), early);
    // Progress stays at or below 0.9 while the load is held back, and no object of the scene
    // exists yet.
    EXPECT_LE(op->progress(), 0.9f);
    EXPECT_FALSE(world->Find("A", true));
    Step(0.1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(world->Find("A"));
}

// A load never finishes in the frame that asked for it, even with no duration.
TEST_F(SceneManagerTest, ALoadAskedForInAHookWaitsForTheNextFrame) {
    std::shared_ptr<SceneOperation> op;
    auto c = scenes().sceneLoaded.Connect([&](Scene* s, LoadSceneMode) {
        // The name test matters: Market's own load raises this event too, and without the test
        // each load would ask for another.
        if (s->name == "Harbour") op = scenes().LoadSceneAsync("Market", LoadSceneMode::Additive);
    });
    scenes().LoadSceneAsync("Harbour");
    Step();
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    Step();
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneManagerTest, AnUnknownSceneIsAnErrorThatStopsTheGame) {
    EXPECT_TRUE(scenes().Exists("Harbour"));
    EXPECT_FALSE(scenes().Exists("Atlantis"));
    auto op = scenes().LoadSceneAsync("Atlantis");
    EXPECT_TRUE(log.Contains("Scene 'Atlantis' couldn't be loaded: there is no file Atlantis.json in the scenes folder."));
    // The failure is known at once, but isDone() turns true only with the next frame, so code that
    // waits for the operation still gets its answer.
    EXPECT_TRUE(op->failed());
    EXPECT_FALSE(op->isDone());
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->scene(), nullptr);
    ASSERT_TRUE(scenes().dataError());
}

TEST_F(SceneManagerTest, UnloadingDestroysTheSceneObjectsButNeverTheLastScene) {
    scenes().LoadSceneAsync("Harbour");
    Step();
    auto market = scenes().LoadSceneAsync("Market", LoadSceneMode::Additive);
    Step();
    Scene* harbour = scenes().GetSceneByName("Harbour");
    auto op = scenes().UnloadSceneAsync("Harbour");
    // Like a load, an unload waits for the frame; until then the objects stay.
    EXPECT_TRUE(world->Find("A"));
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    // The Scene pointer is read after the unload, so the record has to outlive the objects that
    // belonged to it.
    EXPECT_FALSE(harbour->isLoaded);
    EXPECT_FALSE(world->Find("A", true));
    EXPECT_TRUE(world->Find("Stall"));
    // Harbour was the active scene, so unloading it passes that role to Market.
    EXPECT_EQ(scenes().GetActiveScene(), market->scene());
    // The refusal is immediate, and the step below shows that nothing is destroyed later either.
    auto last = scenes().UnloadSceneAsync("Market");
    EXPECT_TRUE(last->failed());
    EXPECT_TRUE(log.Contains("only loaded scene"));
    Step();
    EXPECT_TRUE(world->Find("Stall"));
}
