/*
 * Turns chained calls into a queue of frames and feeds them to a world's input system, one queue
 * entry each time the system pumps its sources. Actions only append to frames_; nothing reaches
 * the input system until the pump registered in the constructor takes the front entry. positions_
 * follows the script as written, not as played, so an action starts from where the ones queued
 * before it leave the pointer.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Engine {

ScriptedInput::ScriptedInput(World& world) {
    InputSystem& system = world.service<InputSystem>();
    input_ = system.weak_from_this();
    // The pump captures this, so the destructor has to remove it while the input system still
    // lives.
    sourceId_ = system.AddSource([this](InputSystem& input) {
        // An entry without events, as Wait adds, is still popped and so uses up its frame.
        if (frames_.empty()) return;
        for (const PlatformEvent& e : frames_.front()) input.Push(e);
        frames_.pop_front();
    });
}

ScriptedInput::~ScriptedInput() {
    // Looked up through the weak reference: a world made later at the same address has its own
    // sources, one of which may carry this id.
    if (auto input = input_.lock()) input->RemoveSource(sourceId_);
}

void ScriptedInput::Frame(PlatformEvent e) { frames_.push_back({e}); }

ScriptedInput& ScriptedInput::PressAt(Vector2 position, int pointerId) {
    positions_[pointerId] = position;
    Frame(PlatformEvent::PointerDown(pointerId, position));
    return *this;
}

ScriptedInput& ScriptedInput::DragTo(Vector2 position, int frames, int pointerId) {
    frames = std::max(1, frames);
    const Vector2 start = positions_[pointerId];
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // From (0,0) to (10,0) in 4 frames gives x = 2.5, 5, 7.5, 10. The last step takes the
        // target itself, so rounding cannot leave the pointer beside it.
        Frame(PlatformEvent::PointerMove(pointerId, i == frames ? position : start + (position - start) * t));
    }
    positions_[pointerId] = position;
    return *this;
}

ScriptedInput& ScriptedInput::Release(int pointerId) {
    Frame(PlatformEvent::PointerUp(pointerId, positions_[pointerId]));
    return *this;
}

ScriptedInput& ScriptedInput::KeyPress(KeyCode key) { return KeyDown(key).KeyUp(key); }

ScriptedInput& ScriptedInput::KeyDown(KeyCode key) {
    Frame(PlatformEvent::KeyDown(key));
    return *this;
}

ScriptedInput& ScriptedInput::KeyUp(KeyCode key) {
    Frame(PlatformEvent::KeyUp(key));
    return *this;
}

ScriptedInput& ScriptedInput::Focus(bool gained) {
    Frame(PlatformEvent::Focus(gained));
    return *this;
}

ScriptedInput& ScriptedInput::Quit() {
    Frame(PlatformEvent::Quit());
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    for (int i = 0; i < frames; ++i) frames_.emplace_back();
    return *this;
}

}  // namespace Engine
