/*
 * Measures and places children that follow each other along one axis. CalcAlongAxis combines their
 * sizes into the group's minimum, preferred and flexible totals, and SetChildrenAlongAxis reads
 * those totals back to divide the size the group really got. An axis must therefore be calculated
 * before it is set. Both steps take child sizes from GetChildSizes, so they judge a child by the
 * same rules.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_);
}

// A child whose size is not controlled reports its current sizeDelta as both minimum and preferred
// and does not flex. Force expand still raises its flexible size to 1, which gives it a larger
// cell to sit in and not a larger size.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when `axis` runs across the line of children: the height of a row (false != true) or
    // the width of a column (true != false).
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the children lie side by side, so the largest one decides and
            // nothing is summed.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, but there is one gap fewer than children: 3 children with a
    // spacing of 10 added 30 and need 20. An empty group added none, so its totals stay at the
    // padding.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Children may report a minimum above their preferred size; this keeps the total preferred
    // from falling below the total minimum.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its minimum even if it then overflows. With an inner size of 80, a
            // minimum of 20 and a preferred size of 50, the child gets 50, or 80 when flexible.
            // The inner max keeps the upper bound of the clamp from dropping under the lower one.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned inside its cell: a child of 50 in a
                // cell of 80 with alignment 0.5 moves by 15.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Room beyond the preferred total either moves the whole line by its alignment, when nothing
    // flexes, or is shared out by flexible size. A surplus of 60 over a flexible total of 3 gives
    // 20 per unit, so a child with flexible 2 grows by 40. The totals include the padding, which
    // is taken off before GetStartOffset is asked.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Tells how far the group is between its minimum (0) and preferred (1) size: totals of 100 and
    // 200 with a size of 150 give 0.5, and each child then sits halfway between its own two sizes.
    // Equal totals skip the division, which would be by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    for (RectTransform* child : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so children that keep their size are
        // still spaced by their cells.
        pos += childSize + spacing_;
    }
}

}  // namespace Engine
