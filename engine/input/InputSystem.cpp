/*
 * Turns queued platform events into the state game code polls each frame: keys, mouse buttons,
 * touches and an ordered list of pointer changes. Push and the sources fill queue_; BeginFrame,
 * run in the PlatformEvents phase, pumps the sources, resets the one-frame flags and applies the
 * queue in order. Negative pointer ids go to ApplyMouse and the rest to ApplyFinger. One finger at
 * a time also plays mouse button 0, and mouseFinger_ records which.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

InputSystem::InputSystem(World& world) : world_(world) {
    phaseId_ = world_.AddPhaseHandler(FramePhase::PlatformEvents, [this] { BeginFrame(); });
}

// The handler captures this, so it must be disabled before the system goes away.
InputSystem::~InputSystem() { world_.RemovePhaseHandler(phaseId_); }

void InputSystem::Push(const PlatformEvent& e) { queue_.push_back(e); }

int InputSystem::AddSource(std::function<void(InputSystem&)> pump) {
    const int id = nextSourceId_++;
    sources_.push_back({id, std::move(pump)});
    return id;
}

void InputSystem::RemoveSource(int id) {
    std::erase_if(sources_, [id](const Source& s) { return s.id == id; });
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return {};
    return touches_[static_cast<std::size_t>(index)].touch;
}

void InputSystem::BeginFrame() {
    const auto sources = sources_;  // a pump may add or remove sources
    // Pumped before the queue is taken below, so what a source pushes here counts in this same
    // frame.
    for (const Source& s : sources) s.pump(*this);

    down_.fill(false);
    up_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    changes_.clear();
    // Ended and cancelled touches were visible for one frame and are dropped now.
    std::erase_if(touches_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : touches_) {
        f.touch.deltaPosition = {0, 0};
        // A tap that began and ended within one frame shows Began in that frame, Ended in the
        // next, and is gone in the third.
        f.touch.phase = f.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        f.endPending = false;
    }

    // Taken out first, so events pushed by focus hooks while applying wait for the next frame.
    auto events = std::move(queue_);
    queue_.clear();
    for (const PlatformEvent& e : events) Apply(e);
}

void InputSystem::Apply(const PlatformEvent& e) {
    switch (e.type) {
        case PlatformEvent::Type::PointerDown:
        case PlatformEvent::Type::PointerMove:
        case PlatformEvent::Type::PointerUp:
            if (e.pointerId < 0)
                ApplyMouse(e);
            else
                ApplyFinger(e);
            break;
        case PlatformEvent::Type::KeyDown: {
            const auto i = static_cast<std::size_t>(e.key);
            if (e.key == KeyCode::None || i >= held_.size() || held_[i]) break;  // repeats are not presses
            held_[i] = true;
            down_[i] = true;
            break;
        }
        case PlatformEvent::Type::KeyUp: {
            const auto i = static_cast<std::size_t>(e.key);
            // A release without a recorded press is ignored, such as a key let go after LoseFocus
            // cleared held_.
            if (i >= held_.size() || !held_[i]) break;
            held_[i] = false;
            // down_ is left alone, so a key pressed and released within one frame reports both
            // down and up while no longer held.
            up_[i] = true;
            break;
        }
        case PlatformEvent::Type::FocusGained:
            if (focused_) break;
            focused_ = true;
            world_.RaiseFocus(true);
            break;
        case PlatformEvent::Type::FocusLost:
            if (!focused_) break;
            focused_ = false;
            // Runs before the hooks, so they already see everything released.
            LoseFocus();
            world_.RaiseFocus(false);
            break;
        case PlatformEvent::Type::Quit:
            quitRequested_ = true;
            break;
    }
}

void InputSystem::Change(int id, PointerPhase phase, Vector2 position, Vector2 delta) {
    changes_.push_back({id, phase, position, delta});
}

PointerState* InputSystem::Pressed(int id) {
    for (PointerState& p : pressed_)
        if (p.pointerId == id) return &p;
    // A found pointer refers into pressed_, so adding or releasing a pointer can invalidate it.
    return nullptr;
}

void InputSystem::Release(int id) {
    std::erase_if(pressed_, [id](const PointerState& p) { return p.pointerId == id; });
}

void InputSystem::ApplyMouse(const PlatformEvent& e) {
    // Maps ids to buttons: -1 is button 0, -2 is 1 and -3 is 2.
    const int button = -1 - e.pointerId;
    const Vector2 delta = e.position - mousePosition_;
    mousePosition_ = e.position;
    if (e.type == PlatformEvent::Type::PointerMove) {
        for (int b = 0; b < kMouseButtons; ++b) {
            // A move is reported once for each held button, under that button's id. Button 0 is
            // skipped while a finger plays it, because the finger reports its own moves.
            if (!mouseHeld_[static_cast<std::size_t>(b)] || (b == 0 && mouseFinger_ >= 0)) continue;
            Change(-1 - b, PointerPhase::Move, e.position, delta);
            if (PointerState* p = Pressed(-1 - b)) p->position = e.position;
        }
        return;
    }
    // Unknown buttons are ignored, and so is the real left button while a finger holds button 0.
    if (button >= kMouseButtons || (button == 0 && mouseFinger_ >= 0)) return;
    const auto b = static_cast<std::size_t>(button);
    if (e.type == PlatformEvent::Type::PointerDown) {
        if (mouseHeld_[b]) return;
        mouseHeld_[b] = true;
        mouseDown_[b] = true;
        Change(e.pointerId, PointerPhase::Down, e.position, {0, 0});
        pressed_.push_back({e.pointerId, e.position, e.position});
    } else {
        if (!mouseHeld_[b]) return;
        mouseHeld_[b] = false;
        mouseUp_[b] = true;
        Change(e.pointerId, PointerPhase::Up, e.position, delta);
        Release(e.pointerId);
    }
}

void InputSystem::ApplyFinger(const PlatformEvent& e) {
    const int id = e.pointerId;
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Finger& f) { return f.touch.fingerId == id; });
    if (e.type == PlatformEvent::Type::PointerDown) {
        if (it != touches_.end()) return;
        if (!multiTouch_ && !touches_.empty()) return;  // only the first finger counts
        Finger f;
        f.touch.fingerId = id;
        f.touch.position = e.position;
        f.touch.phase = TouchPhase::Began;
        touches_.push_back(f);
        Change(id, PointerPhase::Down, e.position, {0, 0});
        pressed_.push_back({id, e.position, e.position});
        // The first finger also plays the left mouse button, as on a phone.
        if (mouseFinger_ < 0 && !mouseHeld_[0]) {
            // No second pointer change is recorded for the button, so the press appears once in
            // the list. When this finger lifts, the role goes to the next finger that lands, not
            // to one already down.
            mouseFinger_ = id;
            mouseHeld_[0] = true;
            mouseDown_[0] = true;
            mousePosition_ = e.position;
        }
        return;
    }
    // Drops updates for fingers not tracked, such as a second finger refused while multi-touch is
    // off, and for those already finished.
    if (it == touches_.end() || it->endPending || it->touch.phase == TouchPhase::Ended ||
        it->touch.phase == TouchPhase::Canceled)
        return;
    Touch& t = it->touch;
    const Vector2 delta = e.position - t.position;
    t.position = e.position;
    // Adds up over the frame: moves of 3 and 4 pixels give 7 here, while each pointer change
    // carries its own step.
    t.deltaPosition += delta;
    if (mouseFinger_ == id) mousePosition_ = e.position;
    if (e.type == PlatformEvent::Type::PointerMove) {
        // Began is kept for the whole frame, or a finger that lands and moves at once would hide
        // its start.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        Change(id, PointerPhase::Move, e.position, delta);
        if (PointerState* p = Pressed(id)) p->position = e.position;
        return;
    }
    if (t.phase == TouchPhase::Began)
        it->endPending = true;
    else
        t.phase = TouchPhase::Ended;
    Change(id, PointerPhase::Up, e.position, delta);
    Release(id);
    if (mouseFinger_ == id) {
        mouseFinger_ = -1;
        mouseHeld_[0] = false;
        mouseUp_[0] = true;
    }
}

// Nothing stays pressed across a focus loss: fingers and buttons are cancelled (no up, no
// click) and held keys are let go without a key-up.
void InputSystem::LoseFocus() {
    for (Finger& f : touches_) {
        if (f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled) continue;
        // With endPending set, the Up has already been recorded, so a Cancel would finish the same
        // pointer twice.
        if (!f.endPending) Change(f.touch.fingerId, PointerPhase::Cancel, f.touch.position, {0, 0});
        f.touch.phase = TouchPhase::Canceled;
        f.endPending = false;
    }
    for (int b = 0; b < kMouseButtons; ++b) {
        const auto i = static_cast<std::size_t>(b);
        // Button 0 played by a finger was already cancelled through its touch. This test needs
        // mouseFinger_, which is why it is reset after the loop.
        if (mouseHeld_[i] && !(b == 0 && mouseFinger_ >= 0)) Change(-1 - b, PointerPhase::Cancel, mousePosition_, {0, 0});
        mouseHeld_[i] = false;
    }
    mouseFinger_ = -1;
    pressed_.clear();
    held_.fill(false);
}

}  // namespace Engine
