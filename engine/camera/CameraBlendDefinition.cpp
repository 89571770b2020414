/*
 * Maps elapsed time to a blend weight along the chosen curve.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include <algorithm>

#include "engine/scene/TypeBuilder.h"

namespace Engine {

float CameraBlendDefinition::Weight(float elapsed) const {
    if (IsCut()) return 1.0f;
    // IsCut has ruled out a time of 0 or less, so the division is sound. With time 2 and elapsed
    // 0.5, t is 0.25: EaseInOut gives 0.15625 and EaseOut 0.4375.
    const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
    const float u = 1.0f - t;
    switch (style) {
        case CameraBlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);
        case CameraBlendStyle::EaseIn: return t * t;
        case CameraBlendStyle::EaseOut: return 1.0f - u * u;
        case CameraBlendStyle::HardIn: return t * t * t;
        case CameraBlendStyle::HardOut: return 1.0f - u * u * u;
        // Linear, and a style value outside the enum, end up here.
        default: return t;
    }
}

void CameraBlendDefinition::Reflect(TypeBuilder<CameraBlendDefinition>& t) {
    t.Field("style", &CameraBlendDefinition::style).Field("time", &CameraBlendDefinition::time);
}

}  // namespace Engine
