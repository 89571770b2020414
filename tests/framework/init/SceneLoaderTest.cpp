/*
 * Changes scenes through a SceneLoader and checks its single instance, its leave and open events
 * and its fade panel. The fixture runs a start-up with no modules and no loading screen, then adds
 * the loader to the initialiser by hand, so the first scene is still current when a test begins.
 * Leave events run inside LoadScene, while open events wait until the new scene is there.
 */
#include "engine/core/GameObject.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/init/SceneLoader.h"
#include "tests/framework/init/InitFixture.h"

using namespace Orvane;
using namespace Orvane::Testing;

namespace {

class SceneLoaderTest : public InitTest {
protected:
    SceneLoaderTest() {
        // A second scene beside "Game", so that a test can open one and see that events for the
        // other stay quiet.
        Engine::AssetDatabase::Of(*world).AddSource(Engine::AssetKind::Scene, "Map",
                                                    R"({"objects": [{"name": "Map Root"}]})");
        AddModuleList("Modules", {});
        LoadFirstScene("Modules", false);
        // Exists only after the first scene has loaded, so the loader is added last.
        host = Find("Initialiser");
        loader = host->AddComponent<SceneLoader>();
        loader->Init("");
    }
    bool Loaded(const char* scene) { return world->scenes().GetSceneByName(scene) != nullptr; }

    Engine::GameObject* host = nullptr;
    SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, ASecondLoaderWarnsAndRemovesItself) {
    EXPECT_EQ(SceneLoader::instance(), loader);
    // Placed on the same object as the first, so the count below shows that only the surplus
    // component goes while the object and the first loader stay.
    SceneLoader* second = host->AddComponent<SceneLoader>();
    second->Init("");
    EXPECT_TRUE(log.Contains("[SceneLoader]: Module already exists!"));
    Step();
    EXPECT_EQ(host->GetComponents<SceneLoader>().size(), 1u);
    EXPECT_EQ(SceneLoader::instance(), loader);
}

TEST_F(SceneLoaderTest, AnUnknownSceneLoadsNothing) {
    loader->LoadScene("Nowhere", SceneTransition::None);
    EXPECT_TRUE(log.Contains("[SceneLoader]: Scene Nowhere can't be found!"));
    // The load message is written only for a scene that was found, so its absence shows that the
    // call stopped early.
    EXPECT_FALSE(log.Contains("Loading scene"));
}

TEST_F(SceneLoaderTest, LeaveAndOpenEventsRunLastRegisteredFirstAndOnceOnlyOnesGo) {
    std::vector<std::string> calls;
    const std::string first = SceneLoader::CurrentScene();
    // The last argument marks an event as once-only. "leave 1" and "open 2" have it set and are
    // dropped after they run.
    loader->OnSceneLeave(
        first, [&] { calls.push_back("leave 1"); }, true);
    loader->OnSceneLeave(
        first, [&] { calls.push_back("leave 2"); }, false);
    loader->OnSceneOpened(
        "Map", [&] { calls.push_back("open 1"); }, false);
    loader->OnSceneOpened(
        "Map", [&] { calls.push_back("open 2"); }, true);
    // Must neither run nor be dropped when "Map" opens.
    loader->OnSceneOpened(
        "Game", [&] { calls.push_back("open game"); }, false);
    int changed = 0;
    loader->onSceneChanged = [&] { ++changed; };

    loader->LoadScene("Map", SceneTransition::None);
    EXPECT_EQ(log.Count("[SceneLoader]: Loading scene: Map"), 1);
    // No frame has been stepped yet: the leave events, newest first, and onSceneChanged have
    // already run, while the open events are still to come.
    EXPECT_EQ(calls, (std::vector<std::string>{"leave 2", "leave 1"}));
    EXPECT_EQ(changed, 1);
    Step();
    ASSERT_TRUE(Loaded("Map"));
    EXPECT_EQ(calls, (std::vector<std::string>{"leave 2", "leave 1", "open 2", "open 1"}));
    EXPECT_EQ(SceneLoader::CurrentScene(), "Map");
    EXPECT_EQ(loader->PrevScene(), first);
    // Of two leave events one was once-only, which leaves 1. Of three open events "open 2" is
    // gone, which leaves "open 1" and the one for "Game".
    EXPECT_EQ(loader->sceneLeaveEvents.size(), 1u);
    EXPECT_EQ(loader->sceneOpenEvents.size(), 2u);
}

TEST_F(SceneLoaderTest, AFadeDarkensThePanelBeforeTheSceneChangesAndClearsItAfter) {
    Engine::Image* panel = loader->fadePanel.get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->gameObject().name(), "FadePanel");
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // The panel hangs on the initialiser's own canvas and not on one of the scene being left.
    EXPECT_EQ(panel->transform().parent(), &Find("System Canvas")->transform());
    EXPECT_EQ(panel->rectTransform().anchorMax(), Engine::Vector2(1, 1));

    Engine::Time::SetTimeScale(0);  // the fade counts unscaled time
    loader->LoadScene("Map", SceneTransition::Fade);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    StepSeconds(0.25);
    // An alpha of 0.5 after 0.25 s puts full darkness at about 0.5 s. The old scene is still in
    // place here, and "Map" has loaded by 0.55 s.
    EXPECT_NEAR(panel->alpha(), 0.5f, 0.05f);
    EXPECT_FALSE(Loaded("Map"));
    StepSeconds(0.3);
    EXPECT_TRUE(Loaded("Map"));
    // Enough for the panel to clear again, after which it is switched off and not just
    // transparent.
    StepSeconds(0.6);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);
}

}  // namespace
