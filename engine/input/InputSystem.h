#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/PlatformEvent.h"
#include "engine/input/Touch.h"

namespace Engine {

class World;

// Per-world pointer and keyboard state. Platform events are queued as they come and applied in
// the first step of the next frame, so "down" and "up" hold for exactly that frame. Owned by its
// world as a shared service: a source that may outlive the world keeps a weak reference.
class InputSystem : public std::enable_shared_from_this<InputSystem> {
public:
    static constexpr int kMouseButtons = 3;

    explicit InputSystem(World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void Push(const PlatformEvent& e);
    // A producer asked for its events at the start of every frame's first step (the window
    // backend, scripted input). Returns an id for RemoveSource.
    int AddSource(std::function<void(InputSystem&)> pump);
    void RemoveSource(int id);
    // Frame step 1: pumps the sources, ends last frame's changes, applies the queue.
    void BeginFrame();

    bool GetKey(KeyCode k) const { return Bit(held_, k); }
    bool GetKeyDown(KeyCode k) const { return Bit(down_, k); }
    bool GetKeyUp(KeyCode k) const { return Bit(up_, k); }
    bool GetMouseButton(int button) const { return Button(mouseHeld_, button); }
    bool GetMouseButtonDown(int button) const { return Button(mouseDown_, button); }
    bool GetMouseButtonUp(int button) const { return Button(mouseUp_, button); }
    Vector2 mousePosition() const { return mousePosition_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at `index` (0 to touchCount-1, in the order the fingers went down); a default
    // touch for an index out of range.
    Touch GetTouch(int index) const;
    bool multiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool value) { multiTouch_ = value; }

    const std::vector<PointerChange>& pointerChanges() const { return changes_; }
    const std::vector<PointerState>& pressedPointers() const { return pressed_; }

    bool isFocused() const { return focused_; }
    bool quitRequested() const { return quitRequested_; }

private:
    using Bits = std::array<bool, static_cast<std::size_t>(KeyCode::Count)>;
    static bool Bit(const Bits& b, KeyCode k) {
        const auto i = static_cast<std::size_t>(k);
        return i < b.size() && b[i];
    }
    static bool Button(const std::array<bool, kMouseButtons>& b, int i) {
        return i >= 0 && i < kMouseButtons && b[static_cast<std::size_t>(i)];
    }

    struct Finger {
        Touch touch;
        bool endPending = false;  // went up in the frame it began: ends next frame
    };

    void Apply(const PlatformEvent& e);
    void ApplyMouse(const PlatformEvent& e);
    void ApplyFinger(const PlatformEvent& e);
    void Change(int id, PointerPhase phase, Vector2 position, Vector2 delta);
    PointerState* Pressed(int id);
    void Release(int id);
    void LoseFocus();

    World& world_;
    int phaseId_ = 0;
    std::vector<PlatformEvent> queue_;
    struct Source {
        int id;
        std::function<void(InputSystem&)> pump;
    };
    std::vector<Source> sources_;
    int nextSourceId_ = 1;

    Bits held_{}, down_{}, up_{};
    std::array<bool, kMouseButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    Vector2 mousePosition_{0, 0};
    std::vector<Finger> touches_;
    int mouseFinger_ = -1;  // the finger that also acts as the left mouse button, or -1
    bool multiTouch_ = true;
    std::vector<PointerChange> changes_;
    std::vector<PointerState> pressed_;
    bool focused_ = true;
    bool quitRequested_ = false;
};

}  // namespace Engine
