#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace Engine {

// The six planes of a view volume (left, right, bottom, top, near, far), normals pointing in.
class Frustum {
public:
    // Planes of a world-to-clip matrix in the -1..1 clip convention (projection × view).
    static Frustum FromMatrix(const Matrix4& worldToClip);

    // True when some part of the box may lie inside (conservative: a box near a corner may
    // test inside while just outside, never the reverse).
    bool Intersects(const Bounds& b) const;
    bool Contains(const Vector3& p) const;
    const std::array<Vector4, 6>& planes() const { return planes_; }

private:
    std::array<Vector4, 6> planes_{};  // (normal, d): inside when dot(normal, p) + d >= 0
};

}  // namespace Engine
