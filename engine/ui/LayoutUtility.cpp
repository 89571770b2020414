/*
 * Answers each size query by walking the object's layout elements afresh and caching nothing, so a
 * result is only as current as what those elements report. The queries share one template that
 * takes the wanted property as a lambda. The preferred query also folds in the minimum one.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// On equal priority the larger value wins: 50 and 80 at priority 0 give 80, but adding 30 at
// priority 1 gives 30.
template <class F>
float LayoutProperty(const RectTransform& rect, F&& property, float fallback) {
    float result = fallback;
    int priority = -1;
    for (const auto& part : rect.parts().layoutElements) {
        if (!part.live()) continue;
        const ILayoutElement* e = part.item;
        const float value = property(*e);
        // Skipped before its priority counts, so a high-priority element without a value doesn't
        // hide lower ones.
        if (value < 0.0f) continue;  // no say
        const int p = e->layoutPriority();
        if (p > priority) {
            result = value;
            priority = p;
        } else if (p == priority && value > result) {
            result = value;
        }
    }
    return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // The outer maximum is needed because the two winners may be different elements: a minimum of
    // 60 at priority 0 still beats a preferred 40 at priority 1 whose own minimum is negative.
    if (axis == 0)
        return std::max(GetMinSize(rect, 0), LayoutProperty(rect,
                                                            [](const ILayoutElement& e) {
                                                                return std::max(e.minWidth(), e.preferredWidth());
                                                            },
                                                            0.0f));
    return std::max(GetMinSize(rect, 1), LayoutProperty(rect,
                                                        [](const ILayoutElement& e) {
                                                            return std::max(e.minHeight(), e.preferredHeight());
                                                        },
                                                        0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace Engine
