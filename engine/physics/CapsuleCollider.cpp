/*
 * Places a capsule in the world as a segment between its two cap centres plus a radius, computed
 * afresh from the transform on each call.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Engine {

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider direction must be 0 (x), 1 (y) or 2 (z), not {}; keeping {}.", axis, direction_);
        return;
    }
    direction_ = axis;
}

WorldShape CapsuleCollider::worldShape() const {
    const Transform& t = transform();
    const Vector3 s = glm::abs(t.lossyScale());
    const int a = (direction_ >= 0 && direction_ <= 2) ? direction_ : 1;  // data may hold anything
    const float r = std::fabs(radius_) * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    // With radius 0.5, height 2, direction 1 and scale (3, 1, 2), r is 1.5 and exceeds the half
    // height of 1, so both ends coincide and a sphere remains.
    const float halfHeight = std::max(std::fabs(height_) * s[a] * 0.5f, r);
    Vector3 local{0.0f};
    local[a] = 1.0f;
    const Vector3 axis = t.rotation() * local;
    const Vector3 c = t.TransformPoint(center());
    const Vector3 half = axis * (halfHeight - r);
    return WorldShape::Capsule(c - half, c + half, r);
}

}  // namespace Engine
