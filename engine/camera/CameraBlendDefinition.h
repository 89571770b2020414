#pragma once
#include <cstdint>

namespace Engine {

template <class T>
class TypeBuilder;

// The shape of a blend's weight over its duration.
enum class CameraBlendStyle : std::int32_t {
    Cut = 0,        // no blend: the new camera at once
    EaseInOut = 1,  // slow start and end (smoothstep)
    EaseIn = 2,     // slow start, t^2
    EaseOut = 3,    // slow end, 1 - (1 - t)^2
    HardIn = 4,     // very slow start, t^3
    HardOut = 5,    // very slow end, 1 - (1 - t)^3
    Linear = 6,
};

// How the brain moves from one virtual camera to the next.
struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.0f;  ///< seconds; 0 or less is a cut

    bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
    // Weight of the new camera after `elapsed` seconds, in [0, 1].
    float Weight(float elapsed) const;

    static void Reflect(TypeBuilder<CameraBlendDefinition>& t);
};

}  // namespace Engine
