/*
 * Keeps one world's lists of registered canvases, graphics and buttons and works from them in two
 * ways. In the render phase Update sizes the root canvases, then refreshes the rectangles under
 * them, rebuilds layouts and updates the buttons. GraphicsInDrawOrder, independently, gives each
 * drawn graphic a key from KeyOf and sorts by DrawsBefore. The order of canvases_ matters, because
 * a root's position there breaks ties between roots.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
    // Closes the gap without reordering the rest, so the remaining canvases keep their relative
    // rank in CanvasSequence; an item that is not listed changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
    // The handler holds a bare `this`, so the destructor has to remove it or the world would call
    // into a destroyed object.
    phaseHandler_ = world_.AddPhaseHandler(FramePhase::Render, [this] { Update(); });
}

UiSystem::~UiSystem() { world_.RemovePhaseHandler(phaseHandler_); }

UiSystem& UiSystem::Of(World& world) { return world.service<UiSystem>(); }

void UiSystem::Register(Canvas& c) { AddOnce(canvases_, &c); }
void UiSystem::Unregister(Canvas& c) { RemoveItem(canvases_, &c); }
void UiSystem::Register(Graphic& g) { AddOnce(graphics_, &g); }
void UiSystem::Unregister(Graphic& g) { RemoveItem(graphics_, &g); }
void UiSystem::Register(Button& b) { AddOnce(buttons_, &b); }
void UiSystem::Unregister(Button& b) { RemoveItem(buttons_, &b); }

void UiSystem::Update() {
    // Handles, not pointers: a canvas that goes away during one step yields null in the next and
    // is skipped, and changes to canvases_ cannot upset the loops.
    std::vector<Handle<Canvas>> roots;
    for (Canvas* c : canvases_)
        if (c->isRootCanvas()) roots.emplace_back(c);
    for (const auto& h : roots) {
        Canvas* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // PlaceRootCanvas divides by the canvas's scale factor, so the scaler has to run before
        // it.
        if (auto* scaler = c->gameObject().GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Apply();
        PlaceRootCanvas(*c);
    }
    for (const auto& h : roots) {
        Canvas* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        RectTransform& rt = c->rectTransform();
        rt.Refresh();
        rt.RefreshChildren();
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    std::vector<Handle<Button>> buttons(buttons_.begin(), buttons_.end());
    for (const auto& b : buttons)
        if (b) b->UpdateTransition();
}

void UiSystem::PlaceRootCanvas(Canvas& canvas) {
    if (!canvas.isActiveAndEnabled() || !canvas.isRootCanvas()) return;
    const RenderMode mode = canvas.renderMode();
    if (mode == RenderMode::WorldSpace) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float sf = canvas.scaleFactor();
    RectTransform& rt = canvas.rectTransform();
    if (rt.anchorMin() != Vector2{0.0f} || rt.anchorMax() != Vector2{0.0f}) rt.SetAnchors({0, 0}, {0, 0});
    if (rt.pivot() != Vector2{0.5f}) rt.SetPivot({0.5f, 0.5f});
    // A 1920 x 1080 screen with sf 2 gives 960 x 540 canvas units; the scale set below makes that
    // fill the screen again.
    rt.SetSizeDelta({w / sf, h / sf});
    Transform& t = canvas.transform();
    const Camera* cam = canvas.worldCamera();
    if (mode == RenderMode::ScreenSpaceCamera && cam) {
        const Transform& ct = cam->transform();
        const float d = canvas.planeDistance();
        const float viewHeight = cam->orthographic()
                                     ? 2.0f * cam->orthographicSize()
                                     : 2.0f * d * std::tan(cam->fieldOfView() * 0.5f * Math::Deg2Rad);
        // With h 1080, sf 2 and an orthographic size of 5 the view is 10 high, so one unit is 10 /
        // 1080 * 2 = 0.0185 and the 540-unit canvas spans those 10.
        const float unitsPerCanvasUnit = viewHeight / h * sf;
        t.SetRotation(ct.rotation());
        t.SetPosition(ct.position() + ct.forward() * d);
        t.SetLocalScale(Vector3{unitsPerCanvasUnit});
    } else {
        // Also taken in camera mode when no camera is set; one world unit is then one pixel.
        t.SetRotation(Quaternion{1, 0, 0, 0});
        t.SetPosition({w * 0.5f, h * 0.5f, 0.0f});
        t.SetLocalScale(Vector3{sf});
    }
    rt.Refresh();
}

int UiSystem::CanvasSequence(const Canvas& root) const {
    auto it = std::find(canvases_.begin(), canvases_.end(), &root);
    // A root that is not registered ranks after all registered ones.
    return it == canvases_.end() ? static_cast<int>(canvases_.size()) : static_cast<int>(it - canvases_.begin());
}

UiSystem::DrawKey UiSystem::KeyOf(const Graphic& g) const {
    DrawKey k;
    const Canvas* c = g.canvas();
    // The default key counts as overlay, so a graphic without a canvas sorts after the camera and
    // world canvases.
    if (!c) return k;
    const Canvas& root = c->rootCanvas();
    k.root = &root;
    k.overlay = root.eventCamera() == nullptr && root.renderMode() != RenderMode::WorldSpace;
    k.sortingOrder = c->sortingCanvas().sortingOrder();
    k.rootSequence = CanvasSequence(root);
    const Transform* rootT = &root.transform();
    // Climbs from the graphic to the root, so the indices come out reversed: child 2 of the root's
    // child 0 collects {2, 0} and becomes {0, 2}, which sorts after {0} and before {1}.
    for (const Transform* t = &g.transform(); t && t != rootT; t = t->parent()) k.path.push_back(t->GetSiblingIndex());
    std::reverse(k.path.begin(), k.path.end());
    return k;
}

bool UiSystem::DrawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.overlay != b.overlay) return !a.overlay;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.rootSequence != b.rootSequence) return a.rootSequence < b.rootSequence;
    // A parent's path is a prefix of its children's, so it draws first.
    return std::lexicographical_compare(a.path.begin(), a.path.end(), b.path.begin(), b.path.end());
}

std::vector<Graphic*> UiSystem::GraphicsInDrawOrder() const {
    std::vector<std::pair<DrawKey, Graphic*>> keyed;
    for (Graphic* g : graphics_)
        if (g->IsDrawn()) keyed.emplace_back(KeyOf(*g), g);
    // Graphics with equal keys, such as two on one object, keep the order in which they were
    // registered.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    std::vector<Graphic*> out;
    out.reserve(keyed.size());
    for (auto& [k, g] : keyed) out.push_back(g);
    return out;
}

}  // namespace Engine
