#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class World;
struct PointerChange;

// Turns pointer input into the interface's pointer events, one world at a time. At the start
// of every frame (the platform-events phase, right after the input system took the platform's
// events) it dispatches that frame's pointer changes of the fingers and the left mouse button,
// each against the topmost raycast target under it. Created with the first graphic raycaster.
// - down: the nearest object at or above the hit with a down handler takes the press (else
//   the nearest with a click handler); the nearest with a drag handler will take the drag;
// - move: once the pressed pointer has moved `pixelDragThreshold` from where it went down,
//   begin-drag, then a drag on every move; if the drag object is not the pressed one, the
//   press is cancelled (pointer-up, no click);
// - up: pointer-up to the pressed object; a click only when the release is over that same
//   object (the nearest click handler above the hit is it) and no drag cancelled it; then
//   end-drag. A cancelled pointer gets the same without the click.
class EventSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Of(World& world);
    // The current world's.
    static EventSystem& current();

    int pixelDragThreshold() const { return dragThreshold_; }  ///< pixels, >= 0
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // Dispatches this frame's pointer changes (once a frame; the frame loop calls it).
    void Process();

    // Every raycast target under a screen point, topmost first: overlays over camera and
    // world canvases, higher sorting orders first, then later in the hierarchy within one
    // canvas, nearer the camera between canvases. Disabled raycasters, canvas groups that do
    // not block raycasts and masks that clip the point leave a graphic out.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // The pointer's state, or null for a pointer never seen.
    const PointerEventData* pointer(int pointerId) const;

private:
    void Dispatch(const PointerChange& change);
    void Press(PointerEventData& data, const Vector2& position);
    void Move(PointerEventData& data, const Vector2& position);
    void Release(PointerEventData& data, const Vector2& position, bool cancelled);
    RaycastResult Topmost(const Vector2& screenPoint) const;

    World& world_;
    int phaseHandler_ = 0;
    int dragThreshold_ = 10;
    std::map<int, PointerEventData> pointers_;
    std::int64_t processedFrame_ = -1;
};

}  // namespace Engine
