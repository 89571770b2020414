/*
 * Gathers the children a group arranges and gives derived groups the arithmetic to place them. The
 * horizontal input pass refills the child list, so it must run before that list is read. Derived
 * groups store their totals per axis, turn leftover space into a start offset, then write each
 * child's anchors, size and position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding_).Field("childAlignment", &LayoutGroup::childAlignment_);
}

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }

RectTransform& LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeInHierarchy() || go.IsDestroyPending()) continue;
        RectTransform* rt = RectTransform::Find(go);
        if (!rt) continue;
        bool ignored = false;
        // One active element asking to be ignored is enough to drop the child; a disabled one has
        // no say.
        for (const LayoutElement* e : rt->parts().layoutOverrides)
            if (e->isActiveAndEnabled() && e->ignoreLayout()) ignored = true;
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(childAlignment_) : VerticalAlignment(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform().rect().size()[axis];
    // Negative when the content is too large: 100 available, 120 required and a factor of 0.5
    // start it 10 units before the padding edge.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    const Vector2 upperLeft{0.0f, 1.0f};
    // Anchors come first: with both at one point the size delta is the size itself, which the next
    // step relies on.
    if (child.anchorMin() != upperLeft || child.anchorMax() != upperLeft) child.SetAnchors(upperLeft, upperLeft);
    Vector2 sd = child.sizeDelta();
    if (sd[axis] != size) {
        sd[axis] = size;
        child.SetSizeDelta(sd);
    }
    Vector2 ap = child.anchoredPosition();
    // Local y grows upwards while pos counts down, so pos 10, size 20 and pivot 0.5 give -10 - 10
    // = -20.
    const float p = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1.0f - child.pivot().y);
    if (ap[axis] != p) {
        ap[axis] = p;
        child.SetAnchoredPosition(ap);
    }
}

}  // namespace Engine
