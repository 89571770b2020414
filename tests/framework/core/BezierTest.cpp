/*
 * Checks cubic and quadratic curve evaluation at, between and beyond the ends, then the length
 * estimate for a point list, using control points whose results are exact in float so that most
 * comparisons need no tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "framework/core/Bezier.h"

using Engine::Vector3;
using Orvane::Bezier;

TEST(Bezier, ParameterIsLimitedToTheSegment) {
    const Vector3 a{0, 0, 0}, b{1, 2, 0}, c{3, 2, 0}, d{4, 0, 0};
    struct Case {
        float t;
        Vector3 expected;
    };
    for (Case k : {Case{-1.0f, a}, Case{0.0f, a}, Case{1.0f, d}, Case{1.5f, d}})
        EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, k.t), k.expected) << k.t;
    EXPECT_EQ(Bezier::EvaluateQuadratic(a, b, c, 7.0f), c);
    EXPECT_EQ(Bezier::EvaluateQuadratic(a, b, c, -2.0f), a);
}

TEST(Bezier, MidpointsFollowTheControlPoints) {
    const Vector3 a{0, 0, 0}, b{0, 4, 0}, c{4, 4, 0}, d{4, 0, 0};
    // Quadratic: a/4 + b/2 + c/4; cubic: (a + 3b + 3c + d) / 8.
    EXPECT_EQ(Bezier::EvaluateQuadratic(a, b, c, 0.5f), Vector3(1, 3, 0));
    // x is (0 + 0 + 12 + 4) / 8 = 2 and y is (0 + 12 + 12 + 0) / 8 = 3.
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 0.5f), Vector3(2, 3, 0));
}

TEST(Bezier, LengthOfAStraightSegmentAndTooFewPoints) {
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(line), 3.0f);
    Engine::LogCapture log;
    // Two points cannot form a cubic segment, so the result is 0 with one logged error; the
    // capture must exist before this call to count it.
    EXPECT_EQ(Bezier::AproximateLength(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}), 0.0f);
    EXPECT_EQ(log.ErrorCount(), 1);
}
