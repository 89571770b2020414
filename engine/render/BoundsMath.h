#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace Engine {

// Box operations the render state needs beyond the plain Bounds of the core.
struct BoundsMath {
    // The box around a set of corners given in either order.
    static Bounds FromCorners(const Vector3& a, const Vector3& b) { return Bounds::FromMinMax(glm::min(a, b), glm::max(a, b)); }
    // Grows `b` to take in `p`.
    static void Encapsulate(Bounds& b, const Vector3& p) { b = Bounds::FromMinMax(glm::min(b.min(), p), glm::max(b.max(), p)); }
    // Grows every full side length by `amount` (>= 0).
    static void Expand(Bounds& b, float amount) { b.extents += Vector3(std::fabs(amount) * 0.5f); }
    // The axis-aligned box around `b` carried by `m` (rotation, scale, translation).
    static Bounds Transformed(const Bounds& b, const Matrix4& m);
};

}  // namespace Engine
