/*
 * Holds a canvas's settings and answers questions that depend on the canvases above it: root,
 * scale, sorting, camera and visibility. Those answers come from walking the transform parents on
 * each call, so reparenting needs no update here. Setters that affect placement pass the canvas to
 * the UI system if it is active; otherwise the value is just stored and OnEnable places the canvas
 * later.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {
constexpr float kMinScale = 1e-4f;

// Starts at the parent, so a canvas never finds itself. Disabled canvases count too, which means
// disabling an outer canvas does not turn an inner one into a root.
const Canvas* ParentCanvas(const Canvas& c) {
    for (const Transform* t = c.transform().parent(); t; t = t->parent())
        if (const UiParts* p = RectTransform::PartsOf(t->gameObject()); p && p->canvas) return p->canvas;
    return nullptr;
}
}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("scaleFactor", &Canvas::scaleFactor_)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

Canvas::~Canvas() {
    if (registered_)
        if (auto* ui = gameObject().world().findService<UiSystem>()) ui->Unregister(*this);
}

void Canvas::SetRenderMode(RenderMode m) {
    renderMode_ = m;
    if (isActiveAndEnabled()) UiSystem::Of(gameObject().world()).PlaceRootCanvas(*this);
}

void Canvas::SetWorldCamera(Camera* c) {
    worldCamera_ = c;
    if (isActiveAndEnabled()) UiSystem::Of(gameObject().world()).PlaceRootCanvas(*this);
}

void Canvas::SetPlaneDistance(float d) {
    // Zero, negative and non-finite distances keep the previous value, so planeDistance_ stays
    // above 0.
    planeDistance_ = (std::isfinite(d) && d > 0.0f) ? d : planeDistance_;
    if (isActiveAndEnabled()) UiSystem::Of(gameObject().world()).PlaceRootCanvas(*this);
}

float Canvas::scaleFactor() const {
    // Recurses one level at most, since the root has no parent canvas.
    if (!isRootCanvas()) return rootCanvas().scaleFactor();
    // Checked again on reading because Reflect binds the field directly, past the setter's check.
    return (std::isfinite(scaleFactor_) && scaleFactor_ > kMinScale) ? scaleFactor_ : 1.0f;
}

void Canvas::SetScaleFactor(float f) {
    if (!std::isfinite(f) || f <= kMinScale) f = 1.0f;
    // An unchanged factor returns early and spares the canvas a new placement.
    if (f == scaleFactor_) return;
    scaleFactor_ = f;
    if (isActiveAndEnabled()) UiSystem::Of(gameObject().world()).PlaceRootCanvas(*this);
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

const Canvas& Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* p = ParentCanvas(*c)) c = p;
    return *c;
}

// as_const picks the const overload; without it this function would call itself without end.
Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(std::as_const(*this).rootCanvas()); }

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Stops at the nearest overriding canvas. With root A, an overriding B in it and a plain C in
    // B, C sorts by B although its root is A.
    while (!c->overrideSorting_) {
        const Canvas* p = ParentCanvas(*c);
        if (!p) break;
        c = p;
    }
    return *c;
}

Camera* Canvas::eventCamera() const {
    // The root's mode and camera decide; those set on a nested canvas are ignored.
    const Canvas& root = rootCanvas();
    switch (root.renderMode_) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        // May be null, which callers then see as an overlay.
        case RenderMode::ScreenSpaceCamera: return root.worldCamera_.get();
        case RenderMode::WorldSpace: return root.worldCamera_ ? root.worldCamera_.get() : Camera::main();
    }
    // Reached only if renderMode_ holds none of the three listed values.
    return nullptr;
}

bool Canvas::IsDrawn() const {
    // One disabled canvas anywhere up the chain hides everything below it.
    for (const Canvas* c = this; c; c = ParentCanvas(*c))
        if (!c->isActiveAndEnabled()) return false;
    return true;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::ForceUpdateCanvases() {
    if (World* w = World::currentOrNull()) UiSystem::Of(*w).Update();
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
    RectTransform::Of(gameObject());
    auto& ui = UiSystem::Of(gameObject().world());
    ui.Register(*this);
    registered_ = true;
    // Placement comes last and picks up mode, camera, distance and scale changes made while the
    // canvas was disabled.
    ui.PlaceRootCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* ui = gameObject().world().findService<UiSystem>()) ui->Unregister(*this);
    registered_ = false;
}

}  // namespace Engine
