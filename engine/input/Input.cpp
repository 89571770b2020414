/*
 * Gives game code static access to input by forwarding each call to the InputSystem service of
 * whichever world is current.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace Engine {

// Looked up on each call, so the answer follows a change of the current world. The first call in a
// world creates the service, which then registers itself with the frame; without a world,
// current() throws NullReferenceError.
InputSystem& Input::system() { return World::current().service<InputSystem>(); }

bool Input::GetKey(KeyCode key) { return system().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return system().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return system().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return system().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return system().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return system().GetMouseButtonUp(button); }
Vector3 Input::mousePosition() {
    const Vector2 p = system().mousePosition();
    return {p.x, p.y, 0};
}
int Input::touchCount() { return system().touchCount(); }
// An index outside 0 to touchCount() - 1 gives a default Touch, not an error.
Touch Input::GetTouch(int index) { return system().GetTouch(index); }
bool Input::multiTouchEnabled() { return system().multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool value) { system().SetMultiTouchEnabled(value); }
const std::vector<PointerChange>& Input::pointerChanges() { return system().pointerChanges(); }
const std::vector<PointerState>& Input::pressedPointers() { return system().pressedPointers(); }
bool Input::isFocused() { return system().isFocused(); }
bool Input::quitRequested() { return system().quitRequested(); }
void Input::Push(const PlatformEvent& e) { system().Push(e); }

}  // namespace Engine
