/*
 * Runs the page controller in a test world and checks which pages open, which close and how the
 * canvas is scaled. The fixture builds a canvas with three pages while activation is suspended, so
 * a test can still change the page list or the screen before Start() wakes everything. After that
 * the tests go through the controller's static calls and compare the calls each window recorded,
 * the open and close events, and the state of the objects. Two tests outside the fixture check the
 * scaling and tablet decisions against tables of screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiComponents.h"
#include "framework/tween/Tween.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/UIController.h"
#include "progression/ui/UIGame.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Testing {
namespace {

using Engine::GameObject;
using Kelporia::UIGame;

// A window that writes what the page system asks of it.
template <int N>
class Window : public UIPage {
public:
    void Init() override { calls.push_back("init"); }
    void Show() override { calls.push_back("show"); }
    void Hide() override {
        // The request is recorded before the canvas goes off, so a page hidden without this call
        // leaves no "hide" in the list.
        calls.push_back("hide");
        DisableCanvas();
    }
    // Kept in call order and never cleared here, so a later expectation still begins with the
    // "init" from the start.
    std::vector<std::string> calls;
};
using StoreWindow = Window<1>;
using RewardWindow = Window<2>;

class UIControllerTest : public Engine::Testing::WorldTest {
protected:
    UIControllerTest() {
        // Screen settings are static and several tests change them, so each fixture sets them
        // again. 1080 x 1920 has a diagonal of about 2203 pixels, which at 420 dpi is 5.2 inches:
        // a phone, matched by width.
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Screen::SetDpi(420);
        Tween::CreateHost();
        // From here on components are added without being woken, which leaves time to fill the
        // controller's page list first.
        world->SuspendActivation();
        root = Create("Canvas");
        root->AddComponent<Engine::Canvas>();
        scaler = root->AddComponent<Engine::CanvasScaler>();
        game = MakePage<UIGame>("Game");
        // The two windows are instantiations of one template with different numbers, which gives
        // them the distinct types the controller finds pages by.
        store = MakePage<StoreWindow>("Store");
        reward = MakePage<RewardWindow>("Reward");
        controller = root->AddComponent<UIController>();
        controller->pages = {game, store, reward};
        opened = UIController::OnPageOpenedEvent().Connect([this](UIPage* p, std::type_index) { events.push_back("open " + p->gameObject().name()); });
        closed = UIController::OnPageClosedEvent().Connect([this](UIPage* p, std::type_index) { events.push_back("close " + p->gameObject().name()); });
    }
    // Every fixture test calls this itself, after its own changes to the pages or the screen. The
    // step at the end lets a frame pass before anything is checked.
    void Start() {
        world->ResumeActivation();
        world->ActivateBuilt({root});
        Step();
    }
    template <class T>
    T* MakePage(const std::string& name) {
        GameObject* go = Create(name, &root->transform());
        go->AddComponent<Engine::Canvas>();
        go->AddComponent<Engine::GraphicRaycaster>();
        return go->AddComponent<T>();
    }

    GameObject* root = nullptr;
    Engine::CanvasScaler* scaler = nullptr;
    UIGame* game = nullptr;
    StoreWindow* store = nullptr;
    RewardWindow* reward = nullptr;
    UIController* controller = nullptr;
    std::vector<std::string> events;
    // Held as members because both lambdas capture this: the connections must not outlive the
    // fixture.
    Engine::Event<UIPage*, std::type_index>::Scoped opened, closed;
};

TEST_F(UIControllerTest, AtStartEveryPageIsHiddenAndTheDefaultPageOpens) {
    Start();
    // No "hide" is recorded, so the inactive object and disabled canvas checked next are the
    // controller's work and not that of the window's own Hide().
    EXPECT_EQ(store->calls, (std::vector<std::string>{"init"}));
    EXPECT_FALSE(store->gameObject().activeSelf());
    EXPECT_FALSE(store->Canvas()->enabled());
    EXPECT_TRUE(game->IsPageDisplayed());
    EXPECT_TRUE(game->gameObject().activeSelf());
    EXPECT_EQ(UIController::GamePage(), game);
    EXPECT_EQ(UIController::CurrentPage(), std::type_index(typeid(UIGame)));
    // The events were connected before Start(), so a close event for a page hidden at the start
    // would show up here; none is raised.
    EXPECT_EQ(events, (std::vector<std::string>{"open Game"}));
}

TEST_F(UIControllerTest, PagesOpenAndCloseByTypeOnlyOnChange) {
    Start();
    events.clear();
    UIController::ShowPage<StoreWindow>();
    // The page is already open, so this adds neither a second "show" nor a second event.
    UIController::ShowPage<StoreWindow>();
    EXPECT_EQ(store->calls, (std::vector<std::string>{"init", "show"}));
    EXPECT_TRUE(store->gameObject().activeSelf());
    EXPECT_EQ(UIController::CurrentPage(), std::type_index(typeid(StoreWindow)));

    UIController::ShowPage<RewardWindow>();
    UIController::HidePage<StoreWindow>();
    // The repeated hide raises no event either: the list below holds a single "close Store".
    UIController::HidePage<StoreWindow>();
    // Closing a window falls back to the in-game page even with another window still open.
    EXPECT_EQ(UIController::CurrentPage(), std::type_index(typeid(UIGame)));
    EXPECT_TRUE(reward->IsPageDisplayed());
    EXPECT_FALSE(store->IsPageDisplayed());
    EXPECT_FALSE(store->gameObject().activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"open Store", "open Reward", "close Store"}));
    EXPECT_EQ(UIController::GetPage<RewardWindow>(), reward);
    EXPECT_EQ(UIController::GetPage<StoreWindow>(), store);
}

TEST_F(UIControllerTest, AnUnregisteredPageIsReportedAndNothingOpens) {
    // Start() has not run yet, so the controller never knows the reward page, although its object
    // still stands under the canvas.
    controller->pages = {game, store};
    Start();
    events.clear();
    UIController::ShowPage<RewardWindow>();
    UIController::HidePage<RewardWindow>();
    EXPECT_TRUE(events.empty());
    // One report comes from the show and one from the hide; the lookup below comes after this
    // count.
    EXPECT_EQ(log.Count("is not registered!"), 2);
    EXPECT_EQ(UIController::GetPage<RewardWindow>(), nullptr);
}

TEST_F(UIControllerTest, TheInGamePageTakesTouchesAgainWhenAWindowCloses) {
    Start();
    UIController::ShowPage<StoreWindow>();
    UIController::SetGameUIInputState(false);
    EXPECT_FALSE(game->GraphicRaycaster()->enabled());
    // Closing the window switches the raycaster back on by itself, with no
    // SetGameUIInputState(true).
    UIController::HidePage<StoreWindow>();
    EXPECT_TRUE(game->GraphicRaycaster()->enabled());
}

TEST_F(UIControllerTest, ATabletMatchesTheCanvasByHeight) {
    Engine::Screen::SetResolution(1600, 2560);
    Engine::Screen::SetDpi(299);  // 10.1 inches
    Start();
    EXPECT_TRUE(UIController::IsTablet());
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
}

// The whole 1080 x 1920 reference stays on the screen: narrower shapes match by width, wider ones
// (a tablet, a landscape desktop window) by height.
TEST(UIControllerMatchTest, TheMatchKeepsTheReferenceOnTheScreen) {
    // The reference ratio is 1080 / 1920 = 0.5625. 1080 x 2400 gives 0.45, which is narrower, so
    // 0; 1536 x 2048 gives 0.75, which is wider, so 1. An equal ratio, as with 720 x 1280, counts
    // as width. The tablet row has the size of the 20:9 phone, so there the flag alone turns 0
    // into 1.
    const Engine::Vector2 reference{1080, 1920};
    const struct {
        const char* name;
        float width, height;
        bool tablet;
        float match;
    } cases[] = {
        {"20:9 phone", 1080, 2400, false, 0},   {"the reference itself", 720, 1280, false, 0},
        {"landscape desktop window", 1280, 720, false, 1}, {"4:3 screen", 1536, 2048, false, 1},
        {"a tablet", 1080, 2400, true, 1},      {"no screen", 0, 0, false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(UIController::ScreenMatch(c.width, c.height, reference, c.tablet), c.match) << c.name;
}

TEST_F(UIControllerTest, AResizedWindowIsMatchedAgain) {
    Start();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    Engine::Screen::SetResolution(1280, 720);
    // Nobody tells the controller about the new size; one frame is enough for it to notice.
    StepFrames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
}

TEST(UIControllerTabletTest, TabletsAreLargeScreensOfModerateAspect) {
    Engine::World world;
    // The diagonal in inches is the pixel diagonal divided by the dpi: 1536 x 2048 gives 2560 /
    // 400 = 6.4, refused although squarer than the 16:10 tablet that passes. Turning the screen
    // must not change the answer.
    const struct {
        const char* name;
        int width, height;
        float dpi;
        bool tablet;
    } cases[] = {
        {"10.1-inch 16:10 tablet", 1600, 2560, 299, true},
        {"the same in landscape", 2560, 1600, 299, true},
        {"6.7-inch 20:9 phone", 1080, 2400, 393, false},
        {"7-inch device of ratio 2.0", 1080, 2160, 345, false},
        {"6.4-inch 4:3 screen", 1536, 2048, 400, false},
        {"a screen that reports no dpi", 1600, 2560, 0, false},
        {"a screen that reports a negative dpi", 1600, 2560, -1, false},
    };
    for (const auto& c : cases) {
        Engine::Screen::SetResolution(c.width, c.height);
        // Written to the field itself, so that the 0 and -1 of the table are what the controller
        // reads.
        Engine::Screen::metrics().dpi = c.dpi;  // as a device may report it
        EXPECT_EQ(UIController::GetTabletStage(), c.tablet) << c.name;
    }
    Engine::Screen::metrics().dpi = 0;
    // The resolution of the last row is still set, so a plain division by this dpi would give
    // infinity; the result has to be 0.
    EXPECT_EQ(UIController::GetDeviceDiagonalSizeInInches(), 0.0f);
}

}  // namespace
}  // namespace Orvane::Testing
