/*
 * Checks how queued platform events turn into the key, mouse, touch and pointer state that Input
 * reports for a frame. Events come either straight from Input::Push or from a ScriptedInput, which
 * plays its queued actions over successive frames. Tests therefore queue first, step, then assert,
 * and the number of steps decides which action of a script is being looked at.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

class FocusWatcher : public Behaviour {
public:
    void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
    std::vector<bool> seen;
};

class InputTest : public WorldTest {
protected:
    // The script is made on first use and stays tied to the world of that moment; replacing the
    // world does not rebind it.
    ScriptedInput& Script() {
        if (!script) script = std::make_unique<ScriptedInput>(*world);
        return *script;
    }
    ~InputTest() override { script.reset(); }
    std::unique_ptr<ScriptedInput> script;
};

TEST_F(InputTest, KeyDownAndUpHoldForOneFrame) {
    Script().KeyPress(KeyCode::Alpha4);
    // A KeyPress spans two frames: down and held in the first, released in the second. The third
    // row proves that neither edge lingers.
    struct Expect {
        bool down, held, up;
    } frames[] = {{true, true, false}, {false, false, true}, {false, false, false}};
    for (const Expect& e : frames) {
        Step();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Alpha4), e.down) << "frame " << Time::frameCount();
        EXPECT_EQ(Input::GetKey(KeyCode::Alpha4), e.held) << "frame " << Time::frameCount();
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Alpha4), e.up) << "frame " << Time::frameCount();
        EXPECT_FALSE(Input::GetKey(KeyCode::Alpha2));
    }
}

TEST_F(InputTest, RepeatedKeyDownIsNotANewPress) {
    Input::Push(PlatformEvent::KeyDown(KeyCode::LeftControl));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftControl));
    // The key is still held, so this second KeyDown must not raise a new edge.
    Input::Push(PlatformEvent::KeyDown(KeyCode::LeftControl));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftControl));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillCountBoth) {
    Input::Push(PlatformEvent::KeyDown(KeyCode::P));
    Input::Push(PlatformEvent::KeyUp(KeyCode::P));
    Input::Push(PlatformEvent::PointerDown(kMouseLeft, {10, 20}));
    Input::Push(PlatformEvent::PointerUp(kMouseLeft, {10, 20}));
    // Pointer 3 is a finger while kMouseLeft is the mouse, so the frame ends with one touch but
    // four pointer changes, a down and an up for each.
    Input::Push(PlatformEvent::PointerDown(3, {50, 60}));
    Input::Push(PlatformEvent::PointerUp(3, {50, 60}));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A touch has a single phase per frame and cannot show Began and Ended together, so the end is
    // held over to the second frame and the touch is gone in the third. The pointer changes report
    // both in the first frame.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << "a tap shows its start first";
    ASSERT_EQ(Input::pointerChanges().size(), 4u);
    EXPECT_EQ(Input::pointerChanges()[3].phase, PointerPhase::Up);
    EXPECT_TRUE(Input::pressedPointers().empty());
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "and its end the frame after";
    EXPECT_TRUE(Input::pointerChanges().empty());
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScriptedDragMovesInEvenStepsWithPhases) {
    // The press plays in frame 1, the moves in frames 2 to 5 and the release in frame 6. Each move
    // covers (200 - 100) / 4 = 25 across and (140 - 100) / 4 = 10 up, so the positions run from
    // 125, 110 to 200, 140.
    Script().PressAt({100, 100}).DragTo({200, 140}, 4).Release();
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger is the left button";
    for (int i = 1; i <= 4; ++i) {
        Step();
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, TouchPhase::Moved);
        EXPECT_FLOAT_EQ(t.position.x, 100.0f + 25.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(t.position.y, 100.0f + 10.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(t.deltaPosition.x, 25.0f);
        EXPECT_FLOAT_EQ(Input::mousePosition().x, t.position.x);
        ASSERT_EQ(Input::pressedPointers().size(), 1u);
        EXPECT_FLOAT_EQ(Input::pressedPointers()[0].pressPosition.x, 100.0f);
    }
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    Step();
    EXPECT_TRUE(script->done());
    ASSERT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "out of range gives a default touch";
}

TEST_F(InputTest, StationaryFingerAndSecondFinger) {
    Script().PressAt({10, 10}, 0).PressAt({300, 300}, 1).Wait(1);
    // Each press takes a frame of its own: by the second frame finger 0 has rested for a frame
    // while finger 1 has just landed.
    StepFrames(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 10.0f) << "only the first finger moves the mouse";
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    Script().PressAt({10, 10}, 0).PressAt({300, 300}, 1).DragTo({320, 300}, 1, 1).Release(1);
    // Four frames play all four actions, so finger 1 has come and gone. The loop below sees the
    // changes of the last frame, the one with its release.
    StepFrames(4);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    for (const PointerChange& c : Input::pointerChanges()) EXPECT_NE(c.pointerId, 1);
}

TEST_F(InputTest, MouseButtonsAndHoverMoves) {
    Input::Push(PlatformEvent::PointerMove(kMouseLeft, {5, 6}));
    Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    EXPECT_TRUE(Input::pointerChanges().empty()) << "hovering is not a pointer change";
    Input::Push(PlatformEvent::PointerDown(kMouseRight, {7, 8}));
    // The move is pushed under the left button's id although the right one is down. It is reported
    // for the pressed button, with a delta of 9 - 7 = 2.
    Input::Push(PlatformEvent::PointerMove(kMouseLeft, {9, 8}));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::pointerChanges().size(), 2u);
    EXPECT_EQ(Input::pointerChanges()[1].pointerId, kMouseRight);
    EXPECT_EQ(Input::pointerChanges()[1].phase, PointerPhase::Move);
    EXPECT_FLOAT_EQ(Input::pointerChanges()[1].delta.x, 2.0f);
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse makes no touches";
}

TEST_F(InputTest, FocusEventsReachFocusHooksAndCancelWhatIsPressed) {
    auto* watcher = Create("Watcher")->AddComponent<FocusWatcher>();
    Script().PressAt({10, 10}).KeyDown(KeyCode::Space).Focus(false).Focus(false).Focus(true);
    // The press, the key and the first focus loss take a frame each, so this stops on the frame of
    // the loss, where the cancelled touch can still be seen.
    StepFrames(3);
    EXPECT_EQ(watcher->seen, std::vector<bool>{false});
    EXPECT_FALSE(Input::isFocused());
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space)) << "a key let go by a focus loss is no key-up";
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    ASSERT_EQ(Input::pointerChanges().size(), 1u);
    EXPECT_EQ(Input::pointerChanges()[0].phase, PointerPhase::Cancel);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    StepFrames(2);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true})) << "a repeated focus loss is raised once";
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, QuitRequestStays) {
    EXPECT_FALSE(Input::quitRequested());
    Script().Quit();
    // The request plays in the first frame; the other two show that a new frame does not clear it,
    // unlike a key edge.
    StepFrames(3);
    EXPECT_TRUE(Input::quitRequested());
}

// A test that starts its world again may keep a script made for the old one: letting it go
// afterwards must leave the new world's input alone (the new world can sit at the old one's
// address, its first source under the old script's id).
TEST_F(InputTest, AScriptThatOutlivesItsWorldLeavesTheNextWorldsInputAlone) {
    Script().Wait(5);
    world.reset();
    world = std::make_unique<World>();
    ScriptedInput next(*world);
    next.KeyPress(KeyCode::Alpha4);
    // This has to follow the making of next: only then does the new world hold a source that the
    // old script could wrongly take away.
    script.reset();
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha4)) << "the new world's script still plays";
    EXPECT_EQ(next.pendingFrames(), 1);
}

}  // namespace
}  // namespace Engine::Testing
