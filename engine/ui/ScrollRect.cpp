/*
 * Moves a content rectangle by pointer drags while keeping it over a viewport rectangle. OnDrag
 * turns the pointer's screen delta into the units of the content's parent and hands it to
 * ScrollBy, which measures both rectangles in that same space, limits the step on each enabled
 * axis and shifts the anchored position. ScrollBy can also be called directly, with a delta
 * already in parent units. The dragging flag is only reported to callers; no scrolling step
 * depends on it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_);
}

void ScrollRect::Awake() { RectTransform::Of(gameObject()); }

void ScrollRect::SetContent(RectTransform* c) { content_ = c; }

// Falls back to this object's own rectangle when no viewport is set or its handle is empty. The
// result can still be null, which ScrollBy checks.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Find(gameObject());
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content_.get();
    if (!c) return;
    // The finger moves in screen pixels; the content moves in its parent's units.
    Vector2 delta = eventData.delta;
    if (Transform* parent = c->transform().parent()) {
        // Converting two points and subtracting cancels the parent's position and leaves its
        // rotation and scale. With a parent at x = 100 scaled by 2, a 10 pixel delta gives -50 and
        // -45, so the content moves 5 units.
        const Vector3 a = parent->InverseTransformPoint(Vector3(0.0f));
        const Vector3 b = parent->InverseTransformPoint(Vector3(delta, 0.0f));
        delta = Vector2(b - a);
    }
    ScrollBy(delta);
}

void ScrollRect::ScrollBy(const Vector2& delta) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return;
    Transform* parent = c->transform().parent();
    // Both rectangles in the content parent's space.
    auto box = [parent](const RectTransform& r, Vector2& lo, Vector2& hi) {
        // The bounds start inverted so that the first corner replaces both. All corners are folded
        // in because a rotated rectangle has no fixed lowest or highest corner.
        lo = Vector2(std::numeric_limits<float>::max());
        hi = Vector2(std::numeric_limits<float>::lowest());
        for (const Vector3& w : r.GetWorldCorners()) {
            const Vector2 p(parent ? parent->InverseTransformPoint(w) : w);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    };
    Vector2 contentLo, contentHi, viewLo, viewHi;
    box(*c, contentLo, contentHi);
    box(*v, viewLo, viewHi);
    Vector2 move{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal_ : !vertical_) continue;
        // Content smaller than the viewport has nowhere to go.
        if (contentHi[axis] - contentLo[axis] <= viewHi[axis] - viewLo[axis]) continue;
        const float least = viewHi[axis] - contentHi[axis];  // the content's top edge at the viewport's top
        const float most = viewLo[axis] - contentLo[axis];   // its bottom edge at the viewport's bottom
        // With a viewport from 0 to 100 and content from -150 to 100, the range is 0 to 150: a
        // delta of 200 becomes 150 and one of -30 becomes 0. Including 0 in the range keeps the
        // clamp's bounds ordered and means content that already leaves a gap is not snapped by a
        // zero delta.
        move[axis] = std::clamp(delta[axis], std::min(least, 0.0f), std::max(most, 0.0f));
    }
    if (move.x != 0.0f || move.y != 0.0f) c->SetAnchoredPosition(c->anchoredPosition() + move);
}

}  // namespace Engine
