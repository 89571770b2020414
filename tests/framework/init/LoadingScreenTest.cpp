/*
 * Times the loading screen frame by frame: how long it stays, when it shows "Done", when the first
 * adverts are requested and how it fades away. The fixture prepares a module list and a simulated
 * load time; each test loads the first scene and steps frames of 1/60 s. The wait runs on real
 * time and the fade on game time, which the test with time scale zero tells apart.
 */
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneOperation.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/init/GameLoadingController.h"
#include "framework/init/Initialiser.h"
#include "tests/framework/init/InitFixture.h"

using namespace Orvane;
using namespace Orvane::Testing;

namespace {

class LoadingScreenTest : public InitTest {
protected:
    LoadingScreenTest() {
        AddModuleList("Modules", {"A"});
        // Well below the two-second minimum, so by default the minimum decides when the screen
        // ends. The scene is left to the tests, which may change the duration first.
        world->scenes().SetLoadDuration(0.3);
    }
    // Looks the object up by name on each call and expects to find it, so it cannot be used once
    // the loading screen is gone.
    Engine::Text* LoadingText() { return Find("Loading Text")->GetComponent<Engine::Text>(); }
    Engine::Image* Background() { return Find("Background")->GetComponent<Engine::Image>(); }
    double RealTime() { return Engine::Time::realtimeSinceStartupAsDouble(); }
    bool GameLoaded() { return world->scenes().GetSceneByName("Game") != nullptr; }
};

constexpr double kDt = 1.0 / 60.0;

TEST_F(LoadingScreenTest, AQuickLoadStillKeepsTheScreenForTwoSecondsThenShowsDoneForOneFrame) {
    LoadFirstScene("Modules");
    // -1 means not seen yet; each moment is recorded only in the first frame that shows it.
    double doneAt = -1, loadedAt = -1;
    std::int64_t doneFrame = -1, callbackFrame = -1;
    while (RealTime() < 3.0) {
        Step(kDt);
        if (loadedAt < 0 && GameLoaded()) loadedAt = RealTime();
        if (doneFrame < 0 && LoadingText()->text() == "Done") {
            doneFrame = Engine::Time::frameCount();
            doneAt = RealTime();
            // In the frame where "Done" appears the adverts have not been requested; that follows
            // one frame later.
            EXPECT_EQ(firstAdsRequests, 0);
        }
        if (callbackFrame < 0 && firstAdsRequests == 1) {
            callbackFrame = Engine::Time::frameCount();
            EXPECT_EQ(LoadingText()->text(), "Done");
        }
    }
    // With kDt at about 0.0167 s this accepts 0.300 to 0.333 s.
    EXPECT_NEAR(loadedAt, 0.3 + kDt, kDt + 1e-9);  // the scene itself is ready long before
    // The first frame at or past 2 s after the request (made in the first frame).
    EXPECT_GE(doneAt, 2.0 + kDt - 1e-9);
    // The window is one frame wide, about 2.0167 to 2.0333 s. The 1e-9 absorbs rounding from the
    // many added steps.
    EXPECT_LT(doneAt, 2.0 + 2 * kDt + 1e-9);
    // Exactly one frame apart, so the player can see "Done" before the callback's work begins.
    EXPECT_EQ(callbackFrame, doneFrame + 1);
    EXPECT_EQ(firstAdsRequests, 1);
}

TEST_F(LoadingScreenTest, ThenItFadesOverGameTimeAndRemovesItself) {
    LoadFirstScene("Modules");
    ASSERT_TRUE(StepUntil([&] { return firstAdsRequests == 1; }, 5.0, kDt));
    // Handles and not plain pointers, because these objects are destroyed further down: a handle
    // then tests false, where a pointer would dangle.
    Engine::Handle<Engine::GameObject> screen = Find("Loading Screen");
    Engine::Handle<Engine::Image> background = Background();
    Engine::Handle<Engine::Text> text = LoadingText();
    const Engine::Color colour = background->color();
    StepFrames(2, kDt);  // the wait after the callback, then the fade's first step
    GameLoadingController* controller = GameLoadingController::loadingController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->isDisabling);

    StepSeconds(0.6, kDt);
    // Half of a fade of about 1.2 s. One frame changes the alpha by roughly 0.014, so the
    // tolerance allows for about two frames.
    EXPECT_NEAR(background->alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(text->alpha(), background->alpha(), 1e-6);
    EXPECT_EQ(background->color().r, colour.r);  // only the alpha changes
    EXPECT_TRUE(screen);

    // The other half of the fade, with two frames to spare for the last step and the removal.
    StepSeconds(0.6 + 2 * kDt, kDt);
    EXPECT_FALSE(screen);  // destroyed with its children
    EXPECT_EQ(GameLoadingController::loadingController(), nullptr);
    EXPECT_TRUE(Find("Initialiser"));  // the initialiser stays for the rest of the run
    EXPECT_TRUE(Find("Game Root"));
}

TEST_F(LoadingScreenTest, AtTimeScaleZeroTheScreenNeverFades) {
    LoadFirstScene("Modules");
    Engine::Time::SetTimeScale(0);
    // Far beyond the two-second wait and the 1.2 s fade, so a fade that was merely slow would
    // show.
    StepSeconds(10, kDt);
    EXPECT_EQ(firstAdsRequests, 1);  // real time and frames still pass
    ASSERT_TRUE(GameLoadingController::loadingController());
    EXPECT_TRUE(GameLoadingController::loadingController()->isDisabling);
    EXPECT_FLOAT_EQ(Background()->alpha(), 1.0f);
}

TEST_F(LoadingScreenTest, ALongLoadEndsTheWaitInTheFrameItCompletes) {
    // Longer than the two-second minimum, so now the load decides when the wait ends.
    world->scenes().SetLoadDuration(5);
    LoadFirstScene("Modules");
    ASSERT_TRUE(StepUntil([&] { return LoadingText()->text() == "Done"; }, 8.0, kDt));
    const auto& operation = GameLoadingController::loadingOperation();
    ASSERT_TRUE(operation);
    EXPECT_TRUE(operation->isDone());
    // Loaded in this very frame: it was not one frame earlier.
    EXPECT_GE(RealTime(), 5.0 + kDt - 1e-9);
    EXPECT_LT(RealTime(), 5.0 + 2 * kDt + 1e-9);
}

TEST_F(LoadingScreenTest, WithoutALoadingScreenNothingLoads) {
    LoadFirstScene("Modules", false);
    // Long enough for a late load to show up. The start-up itself still completes without the
    // screen.
    StepSeconds(5, kDt);
    EXPECT_TRUE(log.Contains("[Loading]: Loading controller is missing!"));
    EXPECT_FALSE(GameLoaded());
    EXPECT_EQ(firstAdsRequests, 0);
    EXPECT_TRUE(Initialiser::IsStartInitialized());
}

// Opening the first scene again makes a second initialiser that does nothing, and a second
// loading screen that nobody asks to load.
TEST_F(LoadingScreenTest, ASecondFirstSceneStaysIdle) {
    // If the second initialiser ran its modules, "create X" would show up in the trace.
    AddModuleList("Other Modules", {"X"});
    LoadFirstScene("Modules");
    ASSERT_TRUE(StepUntil([&] { return firstAdsRequests == 1; }, 5.0, kDt));
    // Lets the first loading screen fade and go, so that the later lookup by name finds the second
    // screen's text.
    StepSeconds(2, kDt);
    // Drops the entries of the first start-up; whatever appears from here on would come from the
    // second.
    Trace().clear();

    LoadFirstScene("Other Modules");
    // Twice the minimum wait, yet the text still reads "Loading...", and the advert count stays at
    // 1 from the first run.
    StepSeconds(4, kDt);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(firstAdsRequests, 1);
    EXPECT_EQ(LoadingText()->text(), "Loading...");
    EXPECT_TRUE(Initialiser::IsInititalized());
}

}  // namespace
