/*
 * Resizes the object's own rectangle along one axis at a time, 0 for the width and 1 for the
 * height, to the size that LayoutUtility measures.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Awake() { RectTransform::Of(gameObject()); }

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit_).Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = RectTransform::Of(gameObject());
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // A rectangle that already has the size is not written again, so a repeated layout pass leaves
    // it untouched.
    if (rt.rect().size()[axis] != size)
        rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
