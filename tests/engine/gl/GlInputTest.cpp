/*
 * Checks how SDL events turn into the engine's pointer, key, focus and quit events, and what the
 * game then sees of them. The first tests hand events straight to a translator and inspect the
 * list it fills, so they need no window. The later ones push the same kind of events into SDL's
 * queue for a real window and look at the world after a Frame(), since that is where queued events
 * take effect. The last fixture adds a floating joystick on a canvas, and one drag is run on it
 * twice, as a mouse and as a finger.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/input/InputSystem.h"
#include "engine/render/gl/SdlEventTranslator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/FloatingJoystick.h"
#include "tests/engine/gl/GlFixture.h"

namespace Engine::Gl::Testing {
namespace {

// Builds a left-button mouse event at window coordinates, y counted down from the top. Every type
// but SDL_MOUSEMOTION is filled in as a button event, and of those only SDL_MOUSEBUTTONDOWN counts
// as pressed. `which` stays 0 for a real mouse; SDL_TOUCH_MOUSEID marks one SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Builds a touch event; unlike the mouse's, x and y are fractions of the window from 0 to 1. The
// default `touch` has to differ from SDL_MOUSE_TOUCHID, or the translator would drop the finger as
// a copy of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The window id is left at 0, which is enough for a direct Translate; Push fills it in for the
// queue.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// --- The translation alone (no window needed) ---

TEST(SdlEventTranslator, PointersAreInDrawablePixelsFromTheBottomLeft) {
    SdlEventTranslator t;
    t.SetSizes(270, 480, 540, 960);  // a window of twice as many pixels as points
    std::vector<PlatformEvent> out;
    t.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), out);
    t.Translate(Mouse(SDL_MOUSEMOTION, 100, 400), out);
    t.Translate(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.25f), out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].type, PlatformEvent::Type::PointerDown);
    EXPECT_EQ(out[0].pointerId, kMouseLeft);
    // A mouse position stands for the middle of its window point: x is (0 + 0.5) * 2 = 1, and y is
    // 960 - (0 + 0.5) * 2 = 959.
    EXPECT_FLOAT_EQ(out[0].position.x, 1.0f);
    EXPECT_FLOAT_EQ(out[0].position.y, 959.0f);
    EXPECT_EQ(out[1].type, PlatformEvent::Type::PointerMove);
    // In the same way (100 + 0.5) * 2 = 201 and 960 - (400 + 0.5) * 2 = 159.
    EXPECT_FLOAT_EQ(out[1].position.x, 201.0f);
    EXPECT_FLOAT_EQ(out[1].position.y, 159.0f);
    EXPECT_EQ(out[2].pointerId, 0);
    // Fingers scale by the drawable size with no half-point shift: 0.5 * 540 = 270 and 960 - 0.25
    // * 960 = 720.
    EXPECT_FLOAT_EQ(out[2].position.x, 270.0f);
    EXPECT_FLOAT_EQ(out[2].position.y, 720.0f);
}

// Platform finger ids are large and arbitrary; the engine's are the lowest free from 0.
TEST(SdlEventTranslator, FingersGetTheLowestFreeIdAndLoseItWhenTheyGoUp) {
    SdlEventTranslator t;
    t.SetSizes(100, 100, 100, 100);
    std::vector<PlatformEvent> out;
    t.Translate(Finger(SDL_FINGERDOWN, 5000, 0.1f, 0.1f), out);
    t.Translate(Finger(SDL_FINGERDOWN, 7000, 0.2f, 0.2f), out);
    t.Translate(Finger(SDL_FINGERMOTION, 7000, 0.3f, 0.3f), out);
    t.Translate(Finger(SDL_FINGERUP, 5000, 0.1f, 0.1f), out);
    // Id 0 came free when finger 5000 went up, so finger 9000 takes it while 7000 still holds 1.
    t.Translate(Finger(SDL_FINGERDOWN, 9000, 0.4f, 0.4f), out);
    t.Translate(Finger(SDL_FINGERMOTION, 1234, 0.4f, 0.4f), out);  // never went down: dropped
    t.Translate(Finger(SDL_FINGERUP, 1234, 0.4f, 0.4f), out);
    ASSERT_EQ(out.size(), 5u);
    const int ids[] = {0, 1, 1, 0, 0};
    const PlatformEvent::Type types[] = {PlatformEvent::Type::PointerDown, PlatformEvent::Type::PointerDown,
                                         PlatformEvent::Type::PointerMove, PlatformEvent::Type::PointerUp,
                                         PlatformEvent::Type::PointerDown};
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].pointerId, ids[i]) << i;
        EXPECT_EQ(out[i].type, types[i]) << i;
    }
}

// SDL makes mouse events from touches and touches from the mouse; each pointer counts once.
TEST(SdlEventTranslator, MadeUpDuplicatesAreDropped) {
    SdlEventTranslator t;
    t.SetSizes(100, 100, 100, 100);
    std::vector<PlatformEvent> out;
    t.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), out);
    t.Translate(Mouse(SDL_MOUSEMOTION, 10, 10, SDL_TOUCH_MOUSEID), out);
    t.Translate(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID), out);
    EXPECT_TRUE(out.empty());
}

// Seven events go in and six come out, as the unknown key leaves nothing behind. Going to the
// background is reported as a lost focus, just like the window event. No sizes are set, because
// none of these events has a position.
TEST(SdlEventTranslator, KeysFocusAndClosing) {
    SdlEventTranslator t;
    std::vector<PlatformEvent> out;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    t.Translate(key, out);
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    t.Translate(key, out);
    key.key.keysym.sym = SDLK_CAPSLOCK;  // not a key the engine knows
    t.Translate(key, out);
    t.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), out);
    t.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), out);
    t.Translate(WindowEvent(SDL_WINDOWEVENT_CLOSE), out);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    t.Translate(background, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].type, PlatformEvent::Type::KeyDown);
    EXPECT_EQ(out[0].key, KeyCode::W);
    EXPECT_EQ(out[1].type, PlatformEvent::Type::KeyUp);
    EXPECT_EQ(out[1].key, KeyCode::Escape);
    EXPECT_EQ(out[2].type, PlatformEvent::Type::FocusLost);
    EXPECT_EQ(out[3].type, PlatformEvent::Type::FocusGained);
    EXPECT_EQ(out[4].type, PlatformEvent::Type::Quit);
    EXPECT_EQ(out[5].type, PlatformEvent::Type::FocusLost);
    // A size change is a flag beside the event list, and taking it clears it, so the second call
    // after one change returns false.
    EXPECT_FALSE(t.TakeResized());
    t.Translate(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), out);
    EXPECT_TRUE(t.TakeResized());
    EXPECT_FALSE(t.TakeResized());
}

// --- Through the window's event queue ---

class FocusRecorder : public Behaviour {
public:
    void OnApplicationFocus(bool focus) override { calls.push_back(focus); }
    std::vector<bool> calls;
};

class GlInputTest : public GlWindowTest {
protected:
    // Takes the event by value, so stamping the window id leaves the caller's copy as it was.
    // Finger and quit events go in unstamped.
    void Push(SDL_Event e) {
        if (e.type == SDL_WINDOWEVENT || e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN ||
            e.type == SDL_MOUSEBUTTONUP)
            e.window.windowID = SDL_GetWindowID(window.sdlWindow());  // the same place in every one of these
        // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a
        // negative number on an error, so only 1 will do.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
};

TEST_F(GlInputTest, TheWindowsFocusAndClosingReachTheGameInTheFramesPlatformStep) {
    auto* rec = Create("Recorder")->AddComponent<FocusRecorder>();
    Frame(2);
    // Forgets any focus calls from the window's first frames, so that the lists below hold only
    // what the pushed events cause.
    rec->calls.clear();
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_EQ(rec->calls, std::vector<bool>{false});
    EXPECT_FALSE(world->service<InputSystem>().isFocused());
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Frame();
    EXPECT_EQ(rec->calls, (std::vector<bool>{false, true}));
    EXPECT_FALSE(world->service<InputSystem>().quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(world->service<InputSystem>().quitRequested());
}

// The floating joystick over the whole window, as the game has it: its stick's background has
// a radius of 100 pixels.
class GlJoystickTest : public GlInputTest {
protected:
    void SetUp() override {
        GlInputTest::SetUp();
        auto* canvas = Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        // With activation held back, the joystick gets its background, handle and images before it
        // first becomes active; ActivateBuilt then starts the finished tree from `area`.
        world->SuspendActivation();
        auto* area = Create("Joystick", &canvas->transform());
        RectTransform& rt = RectTransform::Of(*area);
        // Anchors at opposite corners with a zero size delta stretch the area over its whole
        // parent.
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetSizeDelta({0, 0});
        // Invisible, yet still a raycast target, so a press anywhere on the area can reach the
        // joystick. The two images below are taken out of raycasts so they don't catch it instead.
        area->AddComponent<Image>()->SetAlpha(0);
        auto* bg = Create("Background", &area->transform());
        RectTransform& bgRect = RectTransform::Of(*bg);
        bgRect.SetSizeDelta({200, 200});
        bgRect.SetAnchoredPosition({0, -300});
        auto* bgImage = bg->AddComponent<Image>();
        bgImage->SetRaycastTarget(false);
        auto* h = Create("Handle", &bg->transform());
        RectTransform::Of(*h).SetSizeDelta({80, 80});
        auto* hImage = h->AddComponent<Image>();
        hImage->SetRaycastTarget(false);
        stick = area->AddComponent<Orvane::FloatingJoystick>();
        stick->background = &bgRect;
        stick->handle = &RectTransform::Of(*h);
        stick->backgroundImage = bgImage;
        stick->handleImage = hImage;
        world->ResumeActivation();
        world->ActivateBuilt({area});
        Frame(2);
    }
    Orvane::FloatingJoystick* stick = nullptr;
};

struct DragCase {
    const char* name;
    bool touch;
};

// `name` only labels the run, while `touch` picks the kind of event pushed.
class GlJoystickDragTest : public GlJoystickTest, public ::testing::WithParamInterface<DragCase> {};

// A drag of 150 window pixels to the right and 50 up from where the finger (or mouse) went down:
// the stick jumps to the touch, the input points the drag's way, at most one radius long.
TEST_P(GlJoystickDragTest, ADragOnTheWindowSteersTheJoystick) {
    const bool touch = GetParam().touch;
    const int w = width(), h = height();
    // Takes mouse event types and window pixels for both kinds of pointer; for touch it swaps in
    // the matching finger type and divides by the window's size. The finger id is the same on each
    // call, so the whole drag belongs to one finger.
    auto press = [&](Uint32 type, int x, int y) {
        if (touch) {
            const Uint32 t = type == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN : type == SDL_MOUSEBUTTONUP ? SDL_FINGERUP : SDL_FINGERMOTION;
            Push(Finger(t, 424242, static_cast<float>(x) / w, static_cast<float>(y) / h));
        } else {
            Push(Mouse(type, x, y));
        }
    };
    press(SDL_MOUSEBUTTONDOWN, 200, 600);
    Frame();
    EXPECT_TRUE(stick->IsJoysticActive());
    press(SDL_MOUSEMOTION, 260, 580);
    Frame();
    // 60 pixels right and 20 up, over the radius of 100, give (0.6, 0.2). Window y falls from 600
    // to 580, but the input's y is positive because up is positive in the engine.
    EXPECT_NEAR(stick->Input().x, 0.6f, 0.02f);
    EXPECT_NEAR(stick->Input().y, 0.2f, 0.02f);
    press(SDL_MOUSEMOTION, 350, 550);
    Frame();
    // (150, 50) is about 158 pixels long, beyond the radius, so the input is cut to length 1:
    // about (0.95, 0.32).
    const Vector2 expected = glm::normalize(Vector2{150, 50});
    EXPECT_NEAR(stick->Input().x, expected.x, 0.02f);
    EXPECT_NEAR(stick->Input().y, expected.y, 0.02f);
    press(SDL_MOUSEBUTTONUP, 350, 550);
    Frame();
    EXPECT_FALSE(stick->IsJoysticActive());
    // Letting go must also zero the input, or the last direction would go on steering.
    EXPECT_EQ(stick->Input(), Vector2(0.0f));
}

// The last argument names the runs Mouse and Finger instead of 0 and 1; GoogleTest wants such
// names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Pointers, GlJoystickDragTest,
                         ::testing::Values(DragCase{"Mouse", false}, DragCase{"Finger", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::Gl::Testing
