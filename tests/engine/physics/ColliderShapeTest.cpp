/*
 * Checks the world-space volume that each collider kind derives from its own fields and its
 * transform. The tests set position, rotation, scale and size, then compare worldShape() with
 * values worked out by hand. Values out of range are covered too: a negative radius, a capsule
 * shorter than it is wide, and an axis that does not exist.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;
using Engine::Testing::PhysicsTest;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(PhysicsTest, BoxFollowsTheHierarchysPlacementRotationAndScale) {
    GameObject* parent = Create("Pier");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});  // local +x now points along world -z
    parent->transform().SetLocalScale({2, 1, 1});
    BoxCollider* box = Box("Zone", {0, 0, 0}, {1, 2, 3}, true, &parent->transform());
    box->transform().SetLocalPosition({1, 0, 0});
    box->SetCenter({0, 1, 0});

    const WorldShape s = box->worldShape();
    // The object's offset (1,0,0) plus the collider's centre (0,1,0) gives (1,1,0), and the scale
    // makes it (2,1,0). The turn takes +x to -z, giving (0,1,-2), and the parent adds 10 on x.
    ExpectNear(s.center, {10, 1, -2}, "centre: local (1,1,0) scaled by 2 on x, then turned");
    ExpectNear(s.halfExtents, {1, 1, 1.5f}, "half size: size times world scale");
    ExpectNear(s.axis[0], {0, 0, -1}, "first axis turned with the parent");
    const Bounds b = box->bounds();
    // After the quarter turn the local z half size of 1.5 lies along world x, and the local x half
    // size of 1 along world z.
    ExpectNear(b.extents, {1.5f, 1, 1}, "world-aligned box of the turned volume");
}

TEST_F(PhysicsTest, SphereRadiusFollowsTheLargestScaleAxis) {
    GameObject* go = Create("Ball");
    go->transform().SetLocalScale({1, -3, 2});
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    // The largest axis is picked by magnitude, so -3 wins over 2 and the sign is dropped: 0.5 * 3
    // = 1.5.
    EXPECT_FLOAT_EQ(sphere->worldShape().radius, 1.5f);
    sphere->SetRadius(-2);
    EXPECT_FLOAT_EQ(sphere->radius(), 0.0f);
}

struct CapsuleCase {
    const char* name;
    int direction;
    Vector3 scale;
    float radius;
    float height;
    Vector3 p1;         // expected upper cap centre (p0 mirrors it through the origin)
    float worldRadius;  // expected
};

// GoogleTest finds this overload by its argument type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const CapsuleCase& c, std::ostream* os) { *os << c.name; }

class CapsuleShape : public PhysicsTest, public ::testing::WithParamInterface<CapsuleCase> {};

TEST_P(CapsuleShape, PlacesItsCapsFromDirectionScaleAndHeight) {
    const CapsuleCase& c = GetParam();
    GameObject* go = Create("Worker");
    go->transform().SetLocalScale(c.scale);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetDirection(c.direction);
    capsule->SetRadius(c.radius);
    capsule->SetHeight(c.height);
    const WorldShape s = capsule->worldShape();
    EXPECT_NEAR(s.radius, c.worldRadius, 1e-5f);
    // The ends may come in either order.
    const Vector3 hi = glm::max(s.p0, s.p1);
    // Taking the smaller and larger ends per component works because each case leaves the capsule
    // along one axis, centred on the origin.
    const Vector3 lo = glm::min(s.p0, s.p1);
    ExpectNear(hi, glm::abs(c.p1), "upper cap");
    ExpectNear(lo, -glm::abs(c.p1), "lower cap");
}

// A cap centre sits at half the scaled height minus the scaled radius. AlongX: 1.5 - 0.25 = 1.25.
// StretchedAlongItsAxis: 2 - 0.5 = 1.5, since scale along the axis leaves the radius alone.
// WidenedAcross: 2 - 1.5 = 0.5. The last case would give 0.5 - 1, below zero, so both centres meet
// at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapsuleShape,
    ::testing::Values(CapsuleCase{"Upright", 1, {1, 1, 1}, 0.5f, 2.0f, {0, 0.5f, 0}, 0.5f},
                      CapsuleCase{"AlongX", 0, {1, 1, 1}, 0.25f, 3.0f, {1.25f, 0, 0}, 0.25f},
                      CapsuleCase{"StretchedAlongItsAxis", 2, {1, 1, 2}, 0.5f, 2.0f, {0, 0, 1.5f}, 0.5f},
                      CapsuleCase{"WidenedAcross", 1, {3, 1, 1}, 0.5f, 4.0f, {0, 0.5f, 0}, 1.5f},
                      CapsuleCase{"ShorterThanItsWidthIsASphere", 1, {1, 1, 1}, 1.0f, 1.0f, {0, 0, 0}, 1.0f}),
    [](const ::testing::TestParamInfo<CapsuleCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, CapsuleRefusesAnAxisOtherThanXYOrZ) {
    auto* capsule = Create("Worker")->AddComponent<CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetDirection(3);
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_TRUE(log.Contains("CapsuleCollider direction must be 0 (x), 1 (y) or 2 (z), not 3; keeping 2."));
}

}  // namespace
