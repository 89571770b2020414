#pragma once
#include "engine/core/Math.h"

namespace Engine {

// A half-line from `origin` along `direction` (unit length unless built from a zero vector).
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalised(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static Vector3 Normalised(const Vector3& d) {
        float len = glm::length(d);
        return len > 1e-12f ? d / len : Vector3{0.0f};
    }
};

}  // namespace Engine
