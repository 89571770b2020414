/*
 * Implements the vector and rotation helpers on top of glm, taking degrees and converting them to
 * radians for glm. Zero-length directions and axes get a defined answer instead of a division by
 * zero. Euler and EulerAngles must keep the same axis order, as one undoes the other.
 */
#include "engine/core/Math.h"

#include <glm/gtx/euler_angles.hpp>

namespace Engine::Math {

Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
    Vector3 d = target - cur;
    float len = glm::length(d);
    // A target within reach is returned exactly, so repeated calls arrive without overshoot. From
    // the origin to (3, 4, 0) with maxDelta 2, the length is 5 and the result (1.2, 1.6, 0).
    if (len <= maxDelta || len == 0.0f) return target;
    return cur + d / len * maxDelta;
}

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

Quaternion Euler(const Vector3& deg) {
    // Z first, then X, then Y: q = qy * qx * qz.
    Quaternion qx = glm::angleAxis(deg.x * Deg2Rad, Vector3{1, 0, 0});
    Quaternion qy = glm::angleAxis(deg.y * Deg2Rad, Vector3{0, 1, 0});
    Quaternion qz = glm::angleAxis(deg.z * Deg2Rad, Vector3{0, 0, 1});
    return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& q) {
    glm::mat4 m = glm::mat4_cast(glm::normalize(q));
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    return {Repeat360(x * Rad2Deg), Repeat360(y * Rad2Deg), Repeat360(z * Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    float len = glm::length(axis);
    if (len < Epsilon) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(degrees * Deg2Rad, axis / len);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    float len = glm::length(forward);
    if (len < Epsilon) return Quaternion(1, 0, 0, 0);
    Vector3 f = forward / len;
    Vector3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so +Z stands in for up; if forward
    // lies on Z too, right becomes +X.
    if (glm::length(r) < Epsilon) r = glm::cross(Vector3{0, 0, 1}, f);
    if (glm::length(r) < Epsilon) r = Vector3{1, 0, 0};
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the clamp after it keeps rounding
    // above 1 from making acos return NaN.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = std::min(d, 1.0f);
    return 2.0f * std::acos(d) * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // The limit becomes a fraction of the whole turn: 90 degrees with a limit of 30 gives 1/3.
    return glm::slerp(from, to, maxDegrees / angle);
}

float Yaw(const Vector3& d) { return Repeat360(std::atan2(d.x, d.z) * Rad2Deg); }

Matrix4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4 m = glm::mat4_cast(r);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so scale
    // acts before rotation.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t, 1.0f);
    return m;
}

}  // namespace Engine::Math
