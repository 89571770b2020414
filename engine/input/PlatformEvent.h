#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace Engine {

// Pointer ids: mouse buttons are negative (-1 left, -2 right, -3 middle), fingers are their
// platform finger id (0 and up).
inline constexpr int kMouseLeft = -1;
inline constexpr int kMouseRight = -2;
inline constexpr int kMouseMiddle = -3;

// One event of the platform, queued for the next frame's first step. Pushed by the window
// backend and by scripted input.
struct PlatformEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, FocusGained, FocusLost, Quit };

    Type type = Type::PointerMove;
    int pointerId = kMouseLeft;
    Vector2 position{0, 0};  // screen pixels, origin at the bottom-left corner
    KeyCode key = KeyCode::None;

    static PlatformEvent PointerDown(int id, Vector2 p) { return {Type::PointerDown, id, p, KeyCode::None}; }
    // A mouse move (any negative id) moves the mouse whether or not a button is held.
    static PlatformEvent PointerMove(int id, Vector2 p) { return {Type::PointerMove, id, p, KeyCode::None}; }
    static PlatformEvent PointerUp(int id, Vector2 p) { return {Type::PointerUp, id, p, KeyCode::None}; }
    static PlatformEvent KeyDown(KeyCode k) { return {Type::KeyDown, 0, {0, 0}, k}; }
    static PlatformEvent KeyUp(KeyCode k) { return {Type::KeyUp, 0, {0, 0}, k}; }
    static PlatformEvent Focus(bool gained) { return {gained ? Type::FocusGained : Type::FocusLost, 0, {0, 0}, KeyCode::None}; }
    static PlatformEvent Quit() { return {Type::Quit, 0, {0, 0}, KeyCode::None}; }
};

}  // namespace Engine
