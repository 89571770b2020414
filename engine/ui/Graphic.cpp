/*
 * Base for what is drawn on a canvas: it registers with the world's UiSystem while enabled and
 * works out its canvas, colour and clip rectangle on request. These are found by walking up the
 * hierarchy at each call and are not stored, so moving an object to another parent needs no update
 * here.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
}

Graphic::~Graphic() {
    // registered_ covers a graphic destroyed without OnDisable having run, which would otherwise
    // stay in the UiSystem's list as a dangling entry.
    if (registered_)
        if (auto* ui = gameObject().world().findService<UiSystem>()) ui->Unregister(*this);
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

void Graphic::OnEnable() {
    RectTransform::Of(gameObject());
    UiSystem::Of(gameObject().world()).Register(*this);
    registered_ = true;
}

void Graphic::OnDisable() {
    if (auto* ui = gameObject().world().findService<UiSystem>()) ui->Unregister(*this);
    registered_ = false;
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
    // The walk starts at the graphic's own object, so a canvas there wins over one further up.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const UiParts* p = RectTransform::PartsOf(t->gameObject()); p && p->canvas) return p->canvas;
    return nullptr;
}

float Graphic::groupAlpha() const { return CanvasGroup::AlphaOf(gameObject()); }

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    // A colour alpha of 0.5 with an untinted graphic under a group alpha of 0.5 draws at 0.25.
    c.a *= groupAlpha();
    return c;
}

bool Graphic::IsDrawn() const {
    if (!isActiveAndEnabled()) return false;
    const Canvas* c = canvas();
    return c && c->IsDrawn();
}

// The result is in the root canvas's local space. Without a canvas or an active mask it returns
// false and leaves out unchanged.
bool Graphic::GetClipRect(Rect& out) const {
    const Canvas* c = canvas();
    if (!c) return false;
    const Transform& rootTransform = c->rootCanvas().transform();
    bool clipped = false;
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        const RectTransform* rt = RectTransform::Find(go);
        const bool masks = rt && std::any_of(rt->parts().clips.begin(), rt->parts().clips.end(),
                                             [](const Behaviour* m) { return m->isActiveAndEnabled(); });
        if (masks) {
                float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                bool first = true;
                for (const Vector3& w : rt->GetWorldCorners()) {
                    // A mask may be rotated against the root, so the axis-aligned bounds of its
                    // four corners are taken.
                    const Vector3 p = rootTransform.InverseTransformPoint(w);
                    x0 = first ? p.x : std::min(x0, p.x);
                    y0 = first ? p.y : std::min(y0, p.y);
                    x1 = first ? p.x : std::max(x1, p.x);
                    y1 = first ? p.y : std::max(y1, p.y);
                    first = false;
                }
                if (!clipped) {
                    xmin = x0, ymin = y0, xmax = x1, ymax = y1;
                } else {
                    // Nested masks intersect: 0..100 and 60..200 leave 60..100.
                    xmin = std::max(xmin, x0), ymin = std::max(ymin, y0);
                    xmax = std::min(xmax, x1), ymax = std::min(ymax, y1);
                }
                clipped = true;
            }
        if (&go == &c->rootCanvas().gameObject()) break;
    }
    // Masks that do not overlap, such as 0..50 and 80..120, would give a maximum below the
    // minimum; it is raised to 80, an empty rectangle, and the result is still true.
    if (clipped) out = Rect::MinMaxRect(xmin, ymin, std::max(xmin, xmax), std::max(ymin, ymax));
    return clipped;
}

}  // namespace Engine
