/*
 * Finds curve points by repeated linear interpolation and estimates a cubic's length from its four
 * points without sampling the curve.
 */
#include "framework/core/Bezier.h"

#include "engine/core/Debug.h"

namespace Orvane {

using Engine::Vector3;

Vector3 Bezier::EvaluateQuadratic(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    t = Engine::Math::Clamp01(t);
    // With coordinates 0, 10, 10 and t = 0.5, the inner steps give 5 and 10, and the outer one
    // 7.5.
    return Engine::Math::Lerp(Engine::Math::Lerp(a, b, t), Engine::Math::Lerp(b, c, t), t);
}

Vector3 Bezier::EvaluateCubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    t = Engine::Math::Clamp01(t);
    return Engine::Math::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

float Bezier::AproximateLength(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    const float chord = glm::length(p3 - p0);
    const float net = glm::length(p1 - p0) + glm::length(p2 - p1) + glm::length(p3 - p2);
    // The curve is never shorter than the chord nor longer than the polygon: 3 and 5 give 4.
    return (chord + net) * 0.5f;
}

float Bezier::AproximateLength(std::span<const Vector3> points) {
    if (points.size() < 4) {
        Engine::Debug::LogError("Bezier length needs four points, got {}", points.size());
        return 0.0f;
    }
    return AproximateLength(points[0], points[1], points[2], points[3]);
}

}  // namespace Orvane
