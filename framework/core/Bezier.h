#pragma once
#include <span>

#include "engine/core/Math.h"

namespace Orvane {

// Points on quadratic and cubic Bezier curves; the parameter is limited to [0, 1].
class Bezier {
public:
    static Engine::Vector3 EvaluateQuadratic(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c, float t);
    static Engine::Vector3 EvaluateCubic(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
                                         const Engine::Vector3& d, float t);
    // Estimated length of a cubic segment: the mean of its chord and its control polygon.
    static float AproximateLength(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                                  const Engine::Vector3& p3);
    // The first four points; fewer is logged and measures 0.
    static float AproximateLength(std::span<const Engine::Vector3> points);
};

}  // namespace Orvane
