/*
 * Runs start-up modules one at a time and checks what each leaves behind: objects under the
 * initialiser, log lines, static instances or a frame rate. RunModule wraps a module's JSON in a
 * list of one and loads the first scene with it, so the module works as it would in a real
 * start-up. Tests that need two runs call Restart in between.
 */
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "framework/init/FloatingMessage.h"
#include "framework/init/FrameRateInitModule.h"
#include "framework/init/Initialiser.h"
#include "framework/init/SceneLoader.h"
#include "framework/tween/Tween.h"
#include "tests/framework/init/InitFixture.h"

using namespace Orvane;
using namespace Orvane::Testing;

namespace {

class InitModulesTest : public InitTest {
protected:
    // The first scene with one module of the given data.
    void RunModule(const std::string& moduleJson) {
        // Built from the inside out: the module, the list that names it, then the scene that names
        // the list. The asset names are fixed, so a second run needs a fresh world.
        Engine::Testing::AddFixtureDataAsset(*world, "The Module", moduleJson);
        Engine::Testing::AddFixtureDataAsset(
            *world, "Modules", R"({"type": "ProjectInitSettings", "fields": {"initModules": ["The Module"]}})");
        LoadFirstScene("Modules");
    }
};

TEST_F(InitModulesTest, TemplatesAreMadeUnderTheInitialiserAndEmptySlotsReported) {
    Engine::Testing::AddFixtureTemplate(*world, "Helper", R"({"name": "Helper"})");
    // The empty slot lies between two good ones, so two copies show that the module carries on
    // after reporting it. The same template may appear twice and is then copied twice.
    RunModule(R"({"type": "TemplateInitModule", "fields": {"templates": ["Helper", "", "Helper"]}})");
    Engine::GameObject* initialiser = Find("Initialiser");
    int copies = 0;
    for (Engine::Transform* child : initialiser->transform().children())
        if (child->gameObject().name() == "Helper(Clone)") ++copies;
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(log.Count("[Initialiser]: Custom template can't be null!"), 1);
}

TEST_F(InitModulesTest, DataAssetsGetTheirStartUpCall) {
    Engine::Testing::AddFixtureDataAsset(*world, "Store Database", R"({"type": "CountingAsset"})");
    Engine::Testing::AddFixtureDataAsset(*world, "Colours", R"({"type": "PlainAsset"})");
    // One entry of each kind: an asset with a start-up call, a null, and an asset without the
    // interface. No recording module runs here, so the trace holds the one Init call and nothing
    // else.
    RunModule(R"({"type": "DataAssetInitModule", "fields": {"initObjects": ["Store Database", null, "Colours"]}})");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"init Store Database"}));
    EXPECT_EQ(log.Count("[Initialiser]: Data asset can't be null!"), 1);
    EXPECT_TRUE(log.Contains("[Initialiser]: Object Colours should implement IInitialized interface!"));
}

TEST_F(InitModulesTest, TheTweenModulePutsTheHostOnTheInitialiser) {
    // Restart has already made a tween host. It is removed, and a frame stepped, before the module
    // runs, so that the host found afterwards is the module's own.
    Tween::DestroyObject();
    world->Destroy(Tween::instance());
    Step();
    RunModule(R"({"type": "TweenInitModule", "fields": {"tweensUpdateCount": 8}})");
    ASSERT_TRUE(Tween::instance());
    // Comparing the objects, and not just testing for a host, shows that the component sits on the
    // initialiser itself and not on a child.
    EXPECT_EQ(&Tween::instance()->gameObject(), Find("Initialiser"));
}

TEST_F(InitModulesTest, TheFloatingMessageWindowIsMadeUnderTheInitialiser) {
    RunModule(R"({"type": "FloatingMessageInitModule", "fields": {"canvas": "FloatingMessage"}})");
    FloatingMessage* message = FloatingMessage::floatingMessage();
    ASSERT_TRUE(message);
    Engine::Transform& window = message->transform();
    EXPECT_EQ(window.parent(), &Find("Initialiser")->transform());
    // Being placed under a parent must not leave the window scaled or shifted.
    EXPECT_EQ(window.localScale(), Engine::Vector3(1.0f));
    EXPECT_EQ(window.localPosition(), Engine::Vector3(0.0f));
}

TEST_F(InitModulesTest, TheSceneLoaderModuleLoadsItsFirstSceneOnlyWhenAsked) {
    Engine::Testing::AddFixtureDataAsset(*world, "Loader Off", R"({"type": "SceneLoaderInitModule",
        "fields": {"loadSceneOnStart": false, "firstScene": "Game"}})");
    Engine::Testing::AddFixtureDataAsset(
        *world, "Modules", R"({"type": "ProjectInitSettings", "fields": {"initModules": ["Loader Off"]}})");
    LoadFirstScene("Modules", false);
    // The loader exists even when it is told not to load; the flag only decides about the first
    // scene.
    ASSERT_TRUE(SceneLoader::instance());
    EXPECT_FALSE(log.Contains("[SceneLoader]: Loading scene: Game"));

    // Restart does not clear `log`, so the check that nothing was loaded has to come before this
    // second run.
    Restart();
    RunModule(R"({"type": "SceneLoaderInitModule", "fields": {"loadSceneOnStart": true, "firstScene": "Game"}})");
    EXPECT_TRUE(log.Contains("[SceneLoader]: Loading scene: Game"));
}

TEST_F(InitModulesTest, TheFrameRateFollowsTheDisplayExceptAt30Hertz) {
    const std::pair<int, int> cases[] = {{30, 60}, {60, 60}, {90, 90}, {120, 120}};
    // A 30 Hz display is the exception and gets 60; the other rates listed are kept, such as 90
    // for 90.
    for (auto [refresh, target] : cases) EXPECT_EQ(FrameRateInitModule::TargetFor(refresh), target) << refresh;
    // Set before the start-up, because the module runs while the scene loads. At 30 Hz the
    // expected 60 cannot be mistaken for the display's own rate.
    Engine::Screen::SetRefreshRate(30);
    RunModule(R"({"type": "FrameRateInitModule"})");
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    // The target frame rate is global, so the 60 is not left for later tests.
    Engine::Application::SetTargetFrameRate(-1);
}

}  // namespace
