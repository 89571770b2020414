/*
 * Reads six inward-facing planes off a matrix, then tests boxes and points against them, stopping
 * at the first plane that has the shape wholly behind it.
 */
#include "engine/render/Frustum.h"

namespace Engine {

Frustum Frustum::FromMatrix(const Matrix4& m) {
    // Rows of the matrix (glm is column-major: m[col][row]).
    auto row = [&](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    Frustum f;
    // A point is in view when -w <= x <= w, and likewise y and z; -w <= x is dot(r3 + r0, p) >= 0.
    f.planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& p : f.planes_) {
        float len = glm::length(Vector3(p));
        // Scaling d along with the normal keeps the plane in place.
        if (len > 0) p /= len;
    }
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const auto& p : planes_) {
        Vector3 n(p);
        // Distance of the box corner furthest along the normal.
        float r = b.extents.x * std::fabs(n.x) + b.extents.y * std::fabs(n.y) + b.extents.z * std::fabs(n.z);
        if (glm::dot(n, b.center) + p.w + r < 0) return false;
    }
    return true;
}

bool Frustum::Contains(const Vector3& pt) const {
    for (const auto& p : planes_)
        if (glm::dot(Vector3(p), pt) + p.w < 0) return false;
    return true;
}

}  // namespace Engine
