/*
 * Plays a floating joystick with a scripted finger on an otherwise empty canvas and reads the
 * result back from the stick. The fixture builds the canvas, the touch area, the background and
 * the handle, and joins them before the stick wakes. A test then presses and drags, lets frames
 * run so that the input arrives, and compares the stick's input with the drag offset divided by
 * the background's radius of 100. The finger belongs to the world and not to the script object, so
 * a touch begun in one helper can be moved or lifted by another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/FloatingJoystick.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Testing {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

// A full-screen joystick area on a 1080 x 1920 overlay; the stick's background has a radius of
// 100 and rests at the bottom centre.
class JoystickTest : public Engine::Testing::WorldTest {
protected:
    JoystickTest() {
        Engine::Screen::SetResolution(1080, 1920);
        auto* canvas = Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        // Activation waits until the stick has its background, handle and images below. Without
        // the pause the component could wake with those references still null.
        world->SuspendActivation();
        area = Create("Joystick", &canvas->transform());
        RectTransform& rt = RectTransform::Of(*area);
        rt.SetAnchors({0, 0}, {1, 1});
        // With the anchors in opposite corners, a zero size delta makes the area exactly as large
        // as the canvas.
        rt.SetSizeDelta({0, 0});
        area->AddComponent<Engine::Image>()->SetAlpha(0);
        auto* bg = Create("Background", &area->transform());
        RectTransform& bgRect = RectTransform::Of(*bg);
        bgRect.SetSizeDelta({200, 200});
        // Measured from the centre of the area, so the stick rests at screen point (540, 960 -
        // 700) = (540, 260).
        bgRect.SetAnchoredPosition({0, -700});
        auto* bgImage = bg->AddComponent<Engine::Image>();
        // Background and handle take no raycasts, which leaves the transparent full-screen image
        // as the one target for the finger, even where the stick is drawn over it.
        bgImage->SetRaycastTarget(false);
        auto* h = Create("Handle", &bg->transform());
        RectTransform::Of(*h).SetSizeDelta({80, 80});
        auto* hImage = h->AddComponent<Engine::Image>();
        hImage->SetRaycastTarget(false);
        stick = area->AddComponent<FloatingJoystick>();
        stick->background = &bgRect;
        stick->handle = &RectTransform::Of(*h);
        stick->backgroundImage = bgImage;
        stick->handleImage = hImage;
        stick->backgroundActiveColor = Engine::Color(1, 1, 1, 1);
        stick->backgroundDisableColor = Engine::Color(1, 1, 1, 0.5f);
        world->ResumeActivation();
        world->ActivateBuilt({area});
        Step();
    }
    // Presses at `at` and drags by `offset` (screen pixels), keeping the finger down.
    void PressAndDrag(Vector2 at, Vector2 offset) {
        Engine::ScriptedInput in(*world);
        in.PressAt(at).DragTo(at + offset, 2);
        StepFrames(4);
    }
    void Release() {
        Engine::ScriptedInput in(*world);
        in.Release();
        StepFrames(2);
    }
    // Relative to the background, the handle's parent, so zero means centred wherever the stick
    // has jumped to.
    Vector2 HandlePosition() const { return stick->handle->anchoredPosition(); }

    Engine::GameObject* area = nullptr;
    FloatingJoystick* stick = nullptr;
    // More than one radius away from the resting place in both axes, so a stick that failed to
    // jump would be noticed.
    const Vector2 touch{300, 500};
};

TEST_F(JoystickTest, TheStickJumpsToTheTouchAndGivesAUnitInputFromOneRadiusOut) {
    const Vector2 rest = stick->background->anchoredPosition();
    PressAndDrag(touch, {200, 0});
    EXPECT_TRUE(stick->IsJoysticActive());
    // The anchored position counts from the screen's centre: 300 - 540 = -240 across and 500 - 960
    // = -460 up.
    EXPECT_NEAR(stick->background->anchoredPosition().x, touch.x - 540, 1e-3f);
    EXPECT_NEAR(stick->background->anchoredPosition().y, touch.y - 960, 1e-3f);
    EXPECT_NEAR(stick->Input().x, 1.0f, 1e-5f) << "two radii out: clamped to length 1";
    EXPECT_NEAR(stick->Input().y, 0.0f, 1e-5f);
    EXPECT_NEAR(HandlePosition().x, 100.0f, 1e-3f) << "the handle stops at one radius";
    EXPECT_EQ(stick->FormatInput(), Engine::Vector3(stick->Input().x, 0, stick->Input().y));
    EXPECT_EQ(stick->backgroundImage->color().a, 1.0f);

    // Lifting the finger must undo all of it: input, handle, place and colour.
    Release();
    EXPECT_FALSE(stick->IsJoysticActive());
    EXPECT_EQ(stick->Input(), Vector2(0));
    EXPECT_EQ(HandlePosition(), Vector2(0));
    EXPECT_EQ(stick->background->anchoredPosition(), rest);
    EXPECT_EQ(stick->backgroundImage->color().a, 0.5f);
}

TEST_F(JoystickTest, InsideTheCircleTheInputFollowsTheFingerAndTheRangeScalesTheHandle) {
    stick->SetHandleRange(-2);  // stored as its absolute value
    EXPECT_EQ(stick->HandleRange(), 2.0f);
    // The range scales the handle's travel but not the input: 100 pixels down is input -1, and the
    // handle moves -1 * 100 * 2 = -200.
    PressAndDrag(touch, {0, -100});
    EXPECT_NEAR(glm::length(stick->Input()), 1.0f, 1e-5f) << "one radius: exactly unit length";
    EXPECT_NEAR(stick->Input().y, -1.0f, 1e-5f);
    EXPECT_NEAR(HandlePosition().y, -200.0f, 1e-3f);
    // Goes on with the touch that is still down. The offset counts from the point first pressed,
    // not from the last finger position, so (30, 40) over a radius of 100 gives (0.3, 0.4).
    Engine::ScriptedInput in(*world);
    in.DragTo(touch + Vector2{30, 40}, 1);
    StepFrames(2);
    EXPECT_NEAR(stick->Input().x, 0.3f, 1e-5f);
    EXPECT_NEAR(stick->Input().y, 0.4f, 1e-5f);
}

// With a zone of 0.2, ten pixels (0.1) count as nothing. Thirty pixels give the plain 0.3: the
// input is not stretched to start from zero at the edge of the zone.
TEST_F(JoystickTest, TheDeadZoneGivesNoInputAndACentredHandle) {
    stick->SetDeadZone(0.2f);
    PressAndDrag(touch, {10, 0});
    EXPECT_EQ(stick->Input(), Vector2(0));
    EXPECT_EQ(HandlePosition(), Vector2(0));
    Engine::ScriptedInput in(*world);
    in.DragTo(touch + Vector2{30, 0}, 1);
    StepFrames(2);
    EXPECT_NEAR(stick->Input().x, 0.3f, 1e-5f);
}

TEST_F(JoystickTest, SnappingTurnsEachAxisIntoItsSignByTheAngleFromUp) {
    stick->SetSnapX(true);
    stick->SetSnapY(true);
    const struct {
        float degreesFromUp;
        float horizontal, vertical;
    } cases[] = {
        {10, 0, 1}, {30, 1, 1}, {80, 1, 0}, {100, 1, 0}, {150, 1, -1}, {170, 0, -1}, {-30, -1, 1}, {-80, -1, 0},
    };
    // The angle runs clockwise from up, hence sine for x and cosine for y. At 30 degrees the
    // finger moves about (30, 52) pixels, an input of (0.3, 0.52), which snaps to (1, 1); at 80
    // degrees the vertical share is small enough to snap to 0.
    for (const auto& c : cases) {
        const float a = c.degreesFromUp * 3.14159265f / 180.0f;
        PressAndDrag(touch, Vector2{std::sin(a), std::cos(a)} * 60.0f);
        EXPECT_EQ(stick->Horizontal(), c.horizontal) << c.degreesFromUp;
        EXPECT_EQ(stick->Vertical(), c.vertical) << c.degreesFromUp;
        // Each case needs a touch of its own, because the stick takes its centre from the press.
        Release();
    }
    EXPECT_EQ(stick->Horizontal(), 0.0f) << "no input snaps to nothing";
}

TEST_F(JoystickTest, ADragWithoutATouchChangesNothing) {
    // The handler is called directly, with no press before it. Measured from the resting stick at
    // (540, 260), the pointer at (450, 500) would be a full-length input if the drag were
    // accepted.
    Engine::PointerEventData data;
    data.position = touch + Vector2{150, 0};
    stick->OnDrag(data);
    EXPECT_EQ(stick->Input(), Vector2(0));
    EXPECT_EQ(HandlePosition(), Vector2(0));
}

TEST_F(JoystickTest, DisablingMidDragZeroesTheInputAtOnce) {
    int touches = 0;
    // The event is static, and the handler keeps a reference to the counter. The counter is
    // declared first so that it outlives the connection.
    auto c = FloatingJoystick::OnJoystickTouched().Connect([&] { ++touches; });
    PressAndDrag(touch, {0, 80});
    EXPECT_EQ(touches, 1);
    ASSERT_GT(stick->Input().y, 0.5f);
    // No frame runs between this call and the checks: the input must be zero when the call
    // returns, or movement code could go on reading the old drag.
    FloatingJoystick::DisableJoystick();
    EXPECT_EQ(stick->Input(), Vector2(0));
    EXPECT_FALSE(stick->IsJoysticActive());
    EXPECT_FALSE(area->activeSelf());
    // The finger is still down from before. It moves on and lifts while the joystick is inactive,
    // so the press after enabling is a new touch and is counted as the second.
    Engine::ScriptedInput in(*world);
    in.DragTo(touch + Vector2{0, 150}, 2).Release();
    StepFrames(4);
    EXPECT_EQ(stick->Input(), Vector2(0)) << "an inactive joystick ignores the finger";

    FloatingJoystick::EnableJoystick();
    PressAndDrag(touch, {-100, 0});
    EXPECT_NEAR(stick->Input().x, -1.0f, 1e-5f);
    EXPECT_EQ(touches, 2);
    // Replaces the input of the drag still in progress. Only x and y are taken; the 9 in z is
    // dropped.
    FloatingJoystick::SetCustomInput({0.25f, -0.5f, 9});
    EXPECT_EQ(stick->Input(), Vector2(0.25f, -0.5f));
}

}  // namespace
}  // namespace Orvane::Testing
