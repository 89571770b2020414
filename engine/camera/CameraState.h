#pragma once
#include "engine/camera/CameraLens.h"
#include "engine/core/Math.h"

namespace Engine {

// Where a camera stands, how it is turned and its lens: what a virtual camera asks for and
// what the brain gives the rendered camera.
struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    CameraLens lens;

    // From a (t 0) to b (t 1); t is clamped.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Math::Lerp(a.position, b.position, t), Math::Slerp(a.rotation, b.rotation, Math::Clamp01(t)),
                CameraLens::Lerp(a.lens, b.lens, t)};
    }
};

}  // namespace Engine
