/*
 * Checks the start-up sequence itself: the order of the module steps, the static state the
 * initialiser publishes, and when that state is given up. Most cases load a first scene with
 * recording modules and compare the trace, where creation steps appear during loading and start
 * steps one frame later. The last case calls Initialise by hand instead.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/init/Initialiser.h"
#include "framework/init/ProjectInitSettings.h"
#include "tests/framework/init/InitFixture.h"

using namespace Orvane;
using namespace Orvane::Testing;

namespace {

using InitialiserTest = InitTest;

TEST_F(InitialiserTest, EveryCreationStepRunsInListOrderBeforeEveryStartStep) {
    // The second order is not alphabetical, so modules sorted by name would fail.
    const std::vector<std::vector<std::string>> orders = {{"A", "B", "C"}, {"C", "A", "B"}};
    for (const auto& order : orders) {
        // Start-up runs once per process state, and the asset names repeat, so each order needs a
        // new world and cleared statics.
        Restart();
        AddModuleList("Modules", order);
        LoadFirstScene("Modules");
        std::vector<std::string> expected;
        for (const auto& tag : order) expected.push_back("create " + tag);
        EXPECT_EQ(Trace(), expected);  // creation steps run as the scene is made
        Step();
        // For A, B, C the trace now holds six entries: three "create" lines followed by three
        // "start" lines, not pairs per module.
        for (const auto& tag : order) expected.push_back("start " + tag);
        EXPECT_EQ(Trace(), expected);
        StepFrames(5);
        EXPECT_EQ(Trace().size(), expected.size());  // once per process
    }
}

TEST_F(InitialiserTest, TheInitialiserKeepsItsObjectAndTheScreenAwake) {
    // Sets a different value first, so that NeverSleep below must come from the start-up and not
    // from an earlier test.
    Engine::Screen::SetSleepTimeout(Engine::Screen::SystemSetting);
    AddModuleList("Modules", {"A"});
    LoadFirstScene("Modules");
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::Screen::NeverSleep);
    ASSERT_TRUE(Initialiser::InitialiserObject());
    EXPECT_EQ(Initialiser::InitialiserObject(), Find("Initialiser"));
    // The object sits in a scene marked persistent, which lets it outlast the first scene.
    EXPECT_TRUE(Initialiser::InitialiserObject()->scene()->persistent);
    ASSERT_TRUE(Initialiser::SystemCanvas());
    EXPECT_EQ(&Initialiser::SystemCanvas()->gameObject(), Find("System Canvas"));
}

TEST_F(InitialiserTest, DestroyingTheInitialiserThatRanGivesTheStartUpBack) {
    AddModuleList("Modules", {"A"});
    LoadFirstScene("Modules");
    ASSERT_TRUE(Initialiser::IsInititalized());
    world->Destroy(Find("Initialiser"));
    // The flag is read only after a frame has passed, once the destruction has taken effect.
    Step();
    EXPECT_FALSE(Initialiser::IsInititalized());
}

TEST_F(InitialiserTest, AnEmptyModuleSlotIsReportedAndSkipped) {
    // This list is not loaded itself; it only supplies the assets "Modules A" and "Modules B" that
    // "Holey" refers to.
    AddModuleList("Modules", {"A", "B"});
    Engine::Testing::AddFixtureDataAsset(*world, "Holey", R"({"type": "ProjectInitSettings",
        "fields": {"initModules": ["Modules A", null, "Modules B"]}})");
    LoadFirstScene("Holey");
    Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"create A", "create B", "start A", "start B"}));
    // Slots are counted from 0, so the empty middle one is number 1.
    EXPECT_TRUE(log.Contains("[Initialiser]: Init module 1 of the list is empty and is skipped!"));
}

TEST_F(InitialiserTest, StartingWithoutTheMainSceneAsksForTheFirstAdvertsAtOnce) {
    Engine::GameObject* go = Create("Initialiser");
    auto* initialiser = go->AddComponent<Initialiser>();
    initialiser->SetEnabled(false);  // no start hook: the step is called by hand
    // With false there is no main scene to wait for, so the adverts are requested within the call.
    // Repeating the call must not request them again, and the count stays at 1.
    initialiser->Initialise(false);
    EXPECT_EQ(firstAdsRequests, 1);
    initialiser->Initialise(false);
    EXPECT_EQ(firstAdsRequests, 1);
}

}  // namespace
