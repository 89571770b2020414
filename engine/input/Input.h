#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

// The current world's pointer and keyboard state, as game code reads it. "Down" and "Up" hold
// during the one frame in which the change happened.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Buttons 0 left, 1 right, 2 middle. The first finger on a touch screen is button 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels from the bottom-left corner; z is 0.
    static Vector3 mousePosition();

    static int touchCount();
    static Touch GetTouch(int index);
    // When off, only the first finger on the screen is seen.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);

    // Every pointer change of this frame in order, and the pointers pressed now (for the UI).
    static const std::vector<PointerChange>& pointerChanges();
    static const std::vector<PointerState>& pressedPointers();

    static bool isFocused();
    // The platform asked the application to close.
    static bool quitRequested();

    // Queues a platform event for the next frame.
    static void Push(const PlatformEvent& e);
    static InputSystem& system();
};

}  // namespace Engine
