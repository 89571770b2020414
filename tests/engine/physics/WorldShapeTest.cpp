#include <gtest/gtest.h>

#include <cmath>

#include <random>

#include "engine/physics/WorldShape.h"

using namespace Engine;

namespace {

struct OverlapCase {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

Quaternion Yaw(float degrees) { return Math::Euler(0, degrees, 0); }

WorldShape UnitBox(const Vector3& c, const Quaternion& r = Quaternion{1, 0, 0, 0}) {
    return WorldShape::Box(c, r, Vector3{0.5f});
}

// Capsule standing on the y axis, caps centred at y = 0.5 and 1.5, radius 0.5: 2 m tall.
WorldShape Standing(const Vector3& base) {
    return WorldShape::Capsule(base + Vector3{0, 0.5f, 0}, base + Vector3{0, 1.5f, 0}, 0.5f);
}

// Box A turned 45 degrees about z (its top is a ridge along z), box B turned 45 degrees about
// x (its bottom is a ridge along x) and lifted by `lift`; the ridges touch at lift sqrt(2).
OverlapCase EdgeOverEdge(const char* name, float lift, bool overlaps) {
    const Quaternion turn = Math::Euler(20, 30, 10);
    WorldShape a = WorldShape::Box(Vector3{0.0f}, turn * Math::Euler(0, 0, 45), Vector3{0.5f});
    WorldShape b = WorldShape::Box(turn * Vector3{0, lift, 0}, turn * Math::Euler(45, 0, 0), Vector3{0.5f});
    return {name, a, b, overlaps};
}

class WorldShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(WorldShapeOverlap, MatchesGeometry) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps);
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << "the test must not depend on the order of the shapes";
}

const float s2 = std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Shapes, WorldShapeOverlap,
    ::testing::Values(
        // Box against box: the face, edge and rotated cases of the separating-axis test.
        OverlapCase{"BoxesApart", UnitBox({0, 0, 0}), UnitBox({1.01f, 0, 0}), false},
        OverlapCase{"BoxesTouchingFaces", UnitBox({0, 0, 0}), UnitBox({1.0f, 0, 0}), true},
        OverlapCase{"BoxesNested", WorldShape::AxisBox({0, 0, 0}, {5, 5, 5}), UnitBox({1, 1, 1}), true},
        // A box turned 45 degrees reaches sqrt(2)/2 along x: its corner meets a box 1.2 away.
        OverlapCase{"TurnedBoxCornerReaches", UnitBox({0, 0, 0}, Yaw(45)), UnitBox({1.2f, 0, 0}), true},
        OverlapCase{"TurnedBoxCornerShort", UnitBox({0, 0, 0}, Yaw(45)), UnitBox({0.5f + s2 / 2 + 0.01f, 0, 0}), false},
        // Ridge over ridge, the pair then turned at random: only the cross product of the two
        // ridges separates them; no face axis does and their world-aligned boxes overlap.
        EdgeOverEdge("RidgesApart", 1.45f, false),
        EdgeOverEdge("RidgesMeet", 1.38f, true),
        OverlapCase{"FlatBoxUnderAnother", WorldShape::AxisBox({0, 0, 0}, {10, 0.05f, 10}), UnitBox({3, 0.56f, -4}), false},

        // Sphere against box: the face, the edge and the corner regions.
        OverlapCase{"SphereOnFace", UnitBox({0, 0, 0}), WorldShape::Sphere({0, 0.9f, 0}, 0.45f), true},
        OverlapCase{"SphereOffFace", UnitBox({0, 0, 0}), WorldShape::Sphere({0, 0.96f, 0}, 0.45f), false},
        OverlapCase{"SphereNearCornerOutside", UnitBox({0, 0, 0}), WorldShape::Sphere({0.9f, 0.9f, 0.9f}, 0.65f), false},
        OverlapCase{"SphereOnCorner", UnitBox({0, 0, 0}), WorldShape::Sphere({0.9f, 0.9f, 0.9f}, 0.7f), true},
        OverlapCase{"SphereInsideBox", WorldShape::AxisBox({0, 0, 0}, {3, 3, 3}), WorldShape::Sphere({1, 1, 1}, 0.1f), true},
        OverlapCase{"SphereByTurnedBox", UnitBox({0, 0, 0}, Yaw(45)), WorldShape::Sphere({1.0f, 0, 0}, 0.25f), false},

        OverlapCase{"SpheresTouching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 0, 2}, 1), true},
        OverlapCase{"SpheresApart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 0, 2.01f}, 1), false},

        // Capsule against sphere and capsule: the middle of the segment, beyond its ends, skew lines.
        OverlapCase{"SphereBesideCapsuleMiddle", Standing({0, 0, 0}), WorldShape::Sphere({0.9f, 1, 0}, 0.45f), true},
        OverlapCase{"SphereAboveCapsule", Standing({0, 0, 0}), WorldShape::Sphere({0, 2.5f, 0}, 0.45f), false},
        OverlapCase{"SphereBelowCapCorner", Standing({0, 0, 0}), WorldShape::Sphere({0.7f, -0.2f, 0}, 0.3f), false},
        OverlapCase{"CapsulesSideBySide", Standing({0, 0, 0}), Standing({0.99f, 0.3f, 0}), true},
        OverlapCase{"CapsulesApart", Standing({0, 0, 0}), Standing({1.01f, 0, 0}), false},
        OverlapCase{"CapsulesCrossedSkew", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.2f),
                    WorldShape::Capsule({0, 0.39f, -2}, {0, 0.39f, 2}, 0.2f), true},
        OverlapCase{"CapsulesCrossedSkewApart", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.2f),
                    WorldShape::Capsule({0, 0.41f, -2}, {0, 0.41f, 2}, 0.2f), false},

        // Capsule against box: a long capsule whose ends are far away but whose middle passes
        // an edge of the box is decided by the segment-to-edge distance.
        OverlapCase{"CapsuleCrossesBoxEdge", UnitBox({0, 0, 0}),
                    WorldShape::Capsule({-3, 0.8f, 0.8f}, {3, 0.8f, 0.8f}, 0.45f), true},
        OverlapCase{"CapsulePassesBoxEdge", UnitBox({0, 0, 0}),
                    WorldShape::Capsule({-3, 0.8f, 0.8f}, {3, 0.8f, 0.8f}, 0.4f), false},
        OverlapCase{"CapsuleThroughBox", UnitBox({0, 0, 0}), WorldShape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.01f), true},
        OverlapCase{"CapsuleDiagonalOverTopFace", UnitBox({0, 0, 0}),
                    WorldShape::Capsule({-1, 1.2f, -1}, {1, 1.2f, 1}, 0.75f), true},
        OverlapCase{"CapsuleDiagonalAboveTopFace", UnitBox({0, 0, 0}),
                    WorldShape::Capsule({-1, 1.2f, -1}, {1, 1.2f, 1}, 0.65f), false},
        OverlapCase{"StandingCapsuleOnFloor", WorldShape::AxisBox({0, -0.5f, 0}, {10, 0.5f, 10}), Standing({2, 0.0f, 3}), true},
        OverlapCase{"StandingCapsuleAboveFloor", WorldShape::AxisBox({0, -0.5f, 0}, {10, 0.5f, 10}), Standing({2, 0.05f, 3}), false},
        OverlapCase{"PointCapsuleIsASphere", UnitBox({0, 0, 0}), WorldShape::Capsule({0.9f, 0, 0}, {0.9f, 0, 0}, 0.45f), true}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST(WorldShapeAabb, CoversTurnedBoxAndCapsule) {
    const Bounds box = UnitBox({1, 2, 3}, Yaw(45)).Aabb();
    EXPECT_NEAR(box.extents.x, s2 / 2, 1e-5f);
    EXPECT_NEAR(box.extents.y, 0.5f, 1e-5f);
    EXPECT_NEAR(box.extents.z, s2 / 2, 1e-5f);
    EXPECT_EQ(box.center, Vector3(1, 2, 3));

    const Bounds cap = WorldShape::Capsule({0, 0, 0}, {2, 1, 0}, 0.5f).Aabb();
    EXPECT_EQ(cap.min(), Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(cap.max(), Vector3(2.5f, 1.5f, 0.5f));
}

TEST(WorldShapeAabb, RidgeCaseNeedsTheNarrowTest) {
    const OverlapCase c = EdgeOverEdge("RidgesApart", 1.45f, false);
    EXPECT_TRUE(c.a.Aabb().Intersects(c.b.Aabb()));
}

// An independent measure of the distance between two convex shapes, from their support points
// alone (Frank-Wolfe over the Minkowski difference). Slow, but it shares nothing with the exact
// tests, so it can judge them on random shapes.
Vector3 Support(const WorldShape& s, const Vector3& d) {
    const float len = glm::length(d);
    const Vector3 n = len > 0 ? d / len : Vector3{1, 0, 0};
    switch (s.kind) {
    case WorldShape::Kind::Box: {
        Vector3 p = s.center;
        for (int i = 0; i < 3; ++i) p += s.axis[i] * (glm::dot(d, s.axis[i]) >= 0 ? s.halfExtents[i] : -s.halfExtents[i]);
        return p;
    }
    case WorldShape::Kind::Sphere:
        return s.center + n * s.radius;
    case WorldShape::Kind::Capsule:
        return (glm::dot(d, s.p1 - s.p0) >= 0 ? s.p1 : s.p0) + n * s.radius;
    }
    return s.center;
}

struct DistanceRange {
    double lower;
    double upper;
};

// Stops once the range shows the shapes clearly apart (`apart`) or touching (`touch`).
DistanceRange SupportDistance(const WorldShape& a, const WorldShape& b, double apart, double touch) {
    Vector3 z = a.center - b.center;
    double lower = 0;
    for (int k = 0; k < 4000; ++k) {
        const double len = glm::length(z);
        if (len < touch) return {0, len};
        if (lower > apart) break;
        const Vector3 s = Support(a, -z) - Support(b, z);
        lower = std::max(lower, static_cast<double>(glm::dot(z, s)) / len);
        const Vector3 step = s - z;
        const float step2 = glm::dot(step, step);
        if (step2 <= 0) break;
        const float g = std::clamp(-glm::dot(z, step) / step2, 0.0f, 1.0f);
        z += step * g;
    }
    return {lower, glm::length(z)};
}

struct Rng {
    std::mt19937 engine;
    float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine); }
    int Range(int lo, int hiExcluded) { return std::uniform_int_distribution<int>(lo, hiExcluded - 1)(engine); }
};

WorldShape RandomShape(Rng& rng) {
    const Vector3 c{rng.Range(-1.5f, 1.5f), rng.Range(-1.5f, 1.5f), rng.Range(-1.5f, 1.5f)};
    const Quaternion q = Math::Euler(rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f));
    switch (rng.Range(0, 3)) {
    case 0:
        return WorldShape::Box(c, q, {rng.Range(0.05f, 1.0f), rng.Range(0.05f, 1.0f), rng.Range(0.05f, 1.0f)});
    case 1:
        return WorldShape::Sphere(c, rng.Range(0.05f, 1.0f));
    default: {
        const Vector3 half = q * Vector3{0, rng.Range(0.0f, 1.0f), 0};
        return WorldShape::Capsule(c - half, c + half, rng.Range(0.05f, 0.8f));
    }
    }
}

TEST(WorldShapeOverlapRandom, AgreesWithSupportDistance) {
    Rng rng{std::mt19937(20240611u)};
    int judged = 0;
    for (int i = 0; i < 3000; ++i) {
        const WorldShape a = RandomShape(rng);
        const WorldShape b = RandomShape(rng);
        const DistanceRange d = SupportDistance(a, b, 2e-3, 1e-5);
        if (d.lower > 2e-3) {
            ASSERT_FALSE(Overlaps(a, b)) << "case " << i << ": apart by at least " << d.lower;
            ++judged;
        } else if (d.upper < 1e-5) {
            ASSERT_TRUE(Overlaps(a, b)) << "case " << i << ": the shapes share a point";
            ++judged;
        }
    }
    EXPECT_GT(judged, 2500) << "too few cases were clear enough to judge";
}

}  // namespace
