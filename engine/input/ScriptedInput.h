#pragma once
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PlatformEvent.h"

namespace Engine {

class InputSystem;
class World;

// A script of pointer and key actions for tests and the simulator, played one step per frame
// into a world's input: each action takes the frames after the ones before it. Pointer ids
// follow PlatformEvent (fingers 0 and up, kMouseLeft ...). It may outlive its world (a test that
// starts the game again): what is left of the script then plays nowhere.
class ScriptedInput {
public:
    explicit ScriptedInput(World& world);
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // One frame: the pointer goes down at `position`.
    ScriptedInput& PressAt(Vector2 position, int pointerId = 0);
    // `frames` frames: the pointer moves in even steps from where it is to `position`.
    ScriptedInput& DragTo(Vector2 position, int frames, int pointerId = 0);
    // One frame: the pointer goes up where it is.
    ScriptedInput& Release(int pointerId = 0);
    // Two frames: the key goes down, then up.
    ScriptedInput& KeyPress(KeyCode key);
    ScriptedInput& KeyDown(KeyCode key);
    ScriptedInput& KeyUp(KeyCode key);
    ScriptedInput& Focus(bool gained);
    ScriptedInput& Quit();
    // `frames` frames without input.
    ScriptedInput& Wait(int frames);

    // Frames of the script still to play.
    int pendingFrames() const { return static_cast<int>(frames_.size()); }
    bool done() const { return frames_.empty(); }

private:
    void Frame(PlatformEvent e);

    std::weak_ptr<InputSystem> input_;  // lapses with the world
    int sourceId_ = 0;
    std::deque<std::vector<PlatformEvent>> frames_;
    std::map<int, Vector2> positions_;  // where each pointer is at the end of the script so far
};

}  // namespace Engine
