#pragma once
#include <cmath>

#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Which axis of a flat object points at the target.
enum class LookAtType : std::int32_t { Up = 0, Right = 1, Forward = 2 };

// Turns about z alone until the chosen axis points at a point in the xy plane.
class TweenCaseTransfomLookAt2D final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomLookAt2D(Engine::Transform& tweenObject, const Engine::Vector3& point, LookAtType type)
        : TweenCaseFunction(tweenObject, point), type(type) {
        startValue = tweenObject.eulerAngles();
        Engine::Vector3 d = point - tweenObject.position();
        const float len = glm::length(d);
        d = len > 1e-5f ? d / len : Engine::Vector3(0.0f);
        rotationZ = std::atan2(d.y, d.x) * Engine::Math::Rad2Deg;
        if (type == LookAtType::Up) rotationZ -= 90.0f;
    }
    void Invoke(float) override {
        const float z = startValue.z + (rotationZ - startValue.z) * Interpolate(state());
        target().SetRotation(Engine::Math::Euler(0.0f, 0.0f, z));
    }
    void DefaultComplete() override { target().LookAt(resultValue); }

    LookAtType type;
    float rotationZ = 0;  // degrees
};

}  // namespace Orvane
