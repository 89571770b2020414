/*
 * Carries pointer changes from the input system to handler components in the interface. Process
 * runs once a frame and hands the changes to Dispatch, which finds the pointer's record and calls
 * Press, Move or Release. These raycast the new position, look up the hierarchy for the nearest
 * handler and run it. The record in pointers_ carries the press, the drag and the click count from
 * one change to the next. Handlers may destroy or disable objects, so targets are kept as handles
 * and read again after a handler has run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

// Two clicks closer than this count as one double click (click count 2).
constexpr double kMultiClickSeconds = 0.3;

// A component that is not a Behaviour has no enabled state, so it receives events until its object
// is about to be destroyed.
bool Receives(const Component& c) {
    if (c.gameObject().IsDestroyPending()) return false;
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->isActiveAndEnabled();
}

// The live handlers of interface H on one object, taken before any of them runs.
template <class H>
std::vector<std::pair<H*, Handle<Component>>> HandlersOn(GameObject& go) {
    // The raw H pointer may be used only while its handle still resolves, because an earlier
    // handler can destroy the component in between.
    std::vector<std::pair<H*, Handle<Component>>> out;
    for (const auto& c : go.components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && Receives(*c)) out.emplace_back(h, Handle<Component>(c.get()));
    return out;
}

// Runs the handlers of H on this one object. The result tells whether there were any at the start,
// even if some were skipped because an earlier one disabled them.
template <class H, class F>
bool Execute(GameObject* go, std::string_view what, F&& call) {
    if (!go) return false;
    auto handlers = HandlersOn<H>(*go);
    for (auto& entry : handlers) {
        H* h = entry.first;
        Component* c = entry.second.get();
        if (!c || !Receives(*c)) continue;  // a handler before it removed or disabled it
        Fault::Guard(what, c, [&] { call(*h); });
    }
    return !handlers.empty();
}

// The nearest object at or above `go` with a live handler of H.
template <class H>
GameObject* HandlerAbove(GameObject* go) {
    // An object whose handlers are all disabled is passed over, and the search goes on with its
    // parent.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

// The event goes to the nearest object with a handler and no further up. The caller gets that
// object, or null if there was none.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, std::string_view what, F&& call) {
    GameObject* target = HandlerAbove<H>(go);
    if (target) Execute<H>(target, what, call);
    return target;
}

// Checks the point against the active clips from the graphic's object up to and including the root
// canvas; one that does not contain it is enough to reject the hit.
bool InsideMasks(const Graphic& g, const Vector2& point, const Camera* cam) {
    const GameObject* rootObject = nullptr;
    if (const Canvas* c = g.canvas()) rootObject = &c->rootCanvas().gameObject();
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (const RectTransform* rt = RectTransform::Find(go))
            for (const Behaviour* m : rt->parts().clips)
                if (m->isActiveAndEnabled() && !RectTransformUtility::RectangleContainsScreenPoint(*rt, point, cam))
                    return false;
        if (&go == rootObject) break;
    }
    return true;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    // The input system first, so that its handler takes the platform's events before ours.
    world_.service<InputSystem>();
    // The handler captures this, so the destructor has to remove it from the world.
    phaseHandler_ = world_.AddPhaseHandler(FramePhase::PlatformEvents, [this] { Process(); });
}

EventSystem::~EventSystem() { world_.RemovePhaseHandler(phaseHandler_); }

EventSystem& EventSystem::Of(World& world) { return world.service<EventSystem>(); }

EventSystem& EventSystem::current() { return Of(World::current()); }

void EventSystem::Process() {
    const std::int64_t frame = world_.time().frameCount;
    if (frame == processedFrame_) return;
    // Set before any dispatch, so a handler that calls Process again in the same frame returns at
    // once. The field starts at -1, which lets frame 0 through.
    processedFrame_ = frame;
    const auto changes = world_.service<InputSystem>().pointerChanges();  // handlers may touch input
    if (changes.empty()) return;
    // Rectangles as game code left them since the last frame's layout.
    UiSystem::Of(world_).Update();
    for (const PointerChange& c : changes)
        if (c.pointerId >= 0 || c.pointerId == kMouseLeft) Dispatch(c);
}

// Records are not erased after a release, and a std::map keeps its nodes in place, so the returned
// pointer stays valid as other pointers are added.
const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& point) const {
    struct Hit {
        RaycastResult result;
        UiSystem::DrawKey key;
    };
    const UiSystem& ui = UiSystem::Of(world_);
    std::vector<Hit> hits;
    for (Graphic* g : ui.graphics()) {
        // The cheap flags are tested first; the plane intersection and the walks up the hierarchy
        // for groups and masks come last.
        if (!g->raycastTarget() || !g->isActiveAndEnabled() || g->gameObject().IsDestroyPending()) continue;
        const Canvas* canvas = g->canvas();
        if (!canvas || !canvas->IsDrawn()) continue;
        const GraphicRaycaster* raycaster = canvas->rectTransform().parts().raycaster;
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        Camera* cam = canvas->eventCamera();
        if (!cam && canvas->rootCanvas().renderMode() == RenderMode::WorldSpace) continue;  // nothing sees it
        const RectTransform& rt = g->rectTransform();
        Vector3 world;
        // The screen point is first put on the rectangle's plane, which has no bounds. The next
        // test brings that world point into local space and checks it against the rectangle
        // itself, so rotated and scaled rectangles work too.
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, point, cam, world)) continue;
        if (!rt.rect().Contains(Vector2(rt.transform().InverseTransformPoint(world)))) continue;
        if (!CanvasGroup::BlocksRaycastsOf(g->gameObject())) continue;
        if (!InsideMasks(*g, point, cam)) continue;
        Hit hit;
        hit.key = ui.KeyOf(*g);
        hit.result.gameObject = &g->gameObject();
        hit.result.graphic = g;
        hit.result.camera = cam;
        hit.result.screenPosition = point;
        hit.result.worldPosition = world;
        hit.result.sortingOrder = hit.key.sortingOrder;
        // Measured from the origin of the camera's ray; without a camera the distance keeps its
        // default.
        if (cam) hit.result.distance = glm::length(world - RectTransformUtility::ScreenPointToRay(cam, point).origin);
        hits.push_back(std::move(hit));
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.key.overlay != b.key.overlay) return a.key.overlay;
        if (a.key.sortingOrder != b.key.sortingOrder) return a.key.sortingOrder > b.key.sortingOrder;
        if (a.key.root == b.key.root) return UiSystem::DrawsBefore(b.key, a.key);
        if (a.result.distance != b.result.distance) return a.result.distance < b.result.distance;
        return a.key.rootSequence > b.key.rootSequence;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (Hit& h : hits) out.push_back(std::move(h.result));
    return out;
}

RaycastResult EventSystem::Topmost(const Vector2& point) const {
    auto all = RaycastAll(point);
    return all.empty() ? RaycastResult{} : all.front();
}

void EventSystem::Dispatch(const PointerChange& change) {
    // The record outlives the press, which lets clickCount and clickTime reach the next click.
    auto [it, fresh] = pointers_.try_emplace(change.pointerId);
    PointerEventData& data = it->second;
    if (fresh) {
        data.pointerId = change.pointerId;
        // Without this a pointer first seen in a move would report a delta from the default
        // position instead of zero.
        data.position = change.position;
    }
    switch (change.phase) {
        case PointerPhase::Down:
            // A second press without a release: the first one is given up without a click.
            if (data.pressed) Release(data, data.position, true);
            Press(data, change.position);
            break;
        case PointerPhase::Move: Move(data, change.position); break;
        case PointerPhase::Up: Release(data, change.position, false); break;
        // A cancel uses the last known position rather than the one in the change, so its delta is
        // zero.
        case PointerPhase::Cancel: Release(data, data.position, true); break;
    }
}

// The record is filled before OnPointerDown because the handler receives it. pointerPress and
// pointerDrag are still null at that time, as they are chosen afterwards.
void EventSystem::Press(PointerEventData& data, const Vector2& position) {
    data.delta = Vector2{0.0f};
    data.position = position;
    data.pressPosition = position;
    data.pointerCurrentRaycast = Topmost(position);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = data.pointerCurrentRaycast.camera;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressed = true;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    GameObject* current = data.pointerCurrentObject();
    data.rawPointerPress = current;
    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(current, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object with a down handler but no click handler keeps the press, and then no click
    // follows, even if a parent handles clicks: Release wants the pressed object and the click
    // target to be the same.
    if (!pressed) pressed = HandlerAbove<IPointerClickHandler>(current);
    data.pointerPress = pressed;
    // Looked up apart from the press, so a button in a draggable list gives the button as
    // pointerPress and the list as pointerDrag.
    data.pointerDrag = HandlerAbove<IDragHandler>(current);
}

// Position, delta and the current hit are updated for a hovering pointer too; the drag events need
// a press.
void EventSystem::Move(PointerEventData& data, const Vector2& position) {
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = Topmost(position);
    if (!data.pressed || !data.IsPointerMoving()) return;
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        const Vector2 moved = position - data.pressPosition;
        const float threshold = static_cast<float>(dragThreshold_);
        // Squared lengths are compared, which saves a root. At the default threshold of 10 a move
        // of (6, 7) gives 85 < 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after OnBeginDrag has run; Release sends OnEndDrag only when this is true, so a
        // press that stayed under the threshold gets none.
        data.dragging = true;
    }
    // Dragging something else than what was pressed (a list under a button) cancels the press.
    if (GameObject* press = data.pointerPress.get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again from the handle, since OnBeginDrag or OnPointerUp may have destroyed the object.
    if (GameObject* d = data.pointerDrag.get())
        Execute<IDragHandler>(d, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, const Vector2& position, bool cancelled) {
    // An up or a cancel without a press before it ends here and sends nothing.
    if (!data.pressed) return;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = Topmost(position);
    data.pressed = false;
    GameObject* press = data.pointerPress.get();
    if (press) Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Searched after OnPointerUp, so a click handler that this event disabled no longer counts.
    GameObject* clickTarget = HandlerAbove<IPointerClickHandler>(data.pointerCurrentObject());
    // The last comparison fails if OnPointerUp destroyed the pressed object, as its handle then
    // gives null. A drag of the pressed object itself leaves eligibleForClick set, so a release
    // over it still clicks.
    if (!cancelled && press && press == clickTarget && data.eligibleForClick && press == data.pointerPress.get()) {
        const double now = world_.time().unscaledTime;
        // Each click is compared with the one before it, so clicks at 1.0, 1.2 and 1.4 seconds
        // count 1, 2 and 3, and one at 2.0 starts again at 1.
        data.clickCount = (data.clickCount > 0 && now - data.clickTime < kMultiClickSeconds) ? data.clickCount + 1 : 1;
        data.clickTime = now;
        Execute<IPointerClickHandler>(press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Comes after the click and is sent for a cancelled pointer as well, so a drag that began is
    // also ended.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

}  // namespace Engine
