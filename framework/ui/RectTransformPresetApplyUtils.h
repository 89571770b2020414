#pragma once
#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Zentrop::UI {

// Re-anchoring helpers for interface rectangles.
class RectTransformPresetApplyUtils {
public:
    // Sets both anchors and gives the size delta back the rectangle's present size, so a
    // rectangle with point anchors keeps its size.
    static void SetAnchors(Engine::RectTransform& rect, const Engine::Vector2& anchorMin,
                           const Engine::Vector2& anchorMax);
};

}  // namespace Zentrop::UI
