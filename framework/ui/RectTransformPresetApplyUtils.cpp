/*
 * Re-anchors a rectangle, reading its size before the anchors change, because with stretched
 * anchors the new ones would alter the measured size.
 */
#include "framework/ui/RectTransformPresetApplyUtils.h"

#include "engine/ui/RectTransform.h"

namespace Zentrop::UI {

void RectTransformPresetApplyUtils::SetAnchors(Engine::RectTransform& rect, const Engine::Vector2& anchorMin,
                                               const Engine::Vector2& anchorMax) {
    const Engine::Vector2 size = rect.rect().size();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
}

}  // namespace Zentrop::UI
