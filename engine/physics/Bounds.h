#pragma once
#include "engine/core/Math.h"

namespace Engine {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half the size on each axis, metres, >= 0

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    // Touching faces count as intersecting.
    bool Intersects(const Bounds& o) const {
        const Vector3 d = glm::abs(center - o.center);
        const Vector3 r = extents + o.extents;
        return d.x <= r.x && d.y <= r.y && d.z <= r.z;
    }
    // Points on the surface count as inside.
    bool Contains(const Vector3& p) const {
        const Vector3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
};

}  // namespace Engine
