#pragma once
#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       // screen pixels, origin at the bottom-left corner
    Vector2 deltaPosition{0, 0};  // pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerPhase { Down, Move, Up, Cancel };

// One change of a pointer (mouse button or finger) this frame, in the order they happened.
struct PointerChange {
    int pointerId = 0;  // see kMouseLeft; fingers 0 and up
    PointerPhase phase = PointerPhase::Down;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // since the pointer's previous change
};

// A pointer that is pressed now.
struct PointerState {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 pressPosition{0, 0};
};

}  // namespace Engine
