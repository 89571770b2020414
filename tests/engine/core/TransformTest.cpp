/*
 * Checks transform arithmetic and hierarchy rules: how a parent's position, rotation and scale
 * reach its children, what reparenting keeps, the order of Euler rotations, sibling order and path
 * lookup. Each test builds a small tree in the fixture's world and compares results with values
 * worked out by hand, within a tolerance because rotations go through floating point.
 */
#include "tests/support/WorldFixture.h"

using namespace Engine;
using Engine::Testing::WorldTest;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

class Transforms : public WorldTest {};

TEST_F(Transforms, ChildFollowsParentPlacement) {
    Transform& p = Create("P")->transform();
    Transform& c = Create("C", &p)->transform();
    c.SetLocalPosition({0, 0, 2});
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 2) doubles to (0, 0, 4), a yaw of
    // 90 turns it to (4, 0, 0), and the parent's position makes it (14, 0, 0).
    ExpectNear(c.position(), {14, 0, 0});
    ExpectNear(c.forward(), {1, 0, 0});
    ExpectNear(c.lossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.position()), {0, 0, 2});
}

TEST_F(Transforms, SetParentKeepsOrResetsTheWorldPlacement) {
    Transform& p = Create("P")->transform();
    p.SetPosition({5, 1, 0});
    p.SetEulerAngles({0, 180, 0});
    Transform& a = Create("A")->transform();
    a.SetPosition({1, 2, 3});
    a.SetParent(&p, true);
    ExpectNear(a.position(), {1, 2, 3});
    Transform& b = Create("B")->transform();
    b.SetPosition({1, 2, 3});
    b.SetParent(&p, false);
    ExpectNear(b.localPosition(), {1, 2, 3});
    // The old world position is now read as a local one: a half turn makes (1, 2, 3) into (-1, 2,
    // -3), and adding (5, 1, 0) gives (4, 3, -3).
    ExpectNear(b.position(), {4, 3, -3});
    b.SetParent(nullptr, true);
    ExpectNear(b.position(), {4, 3, -3});
    EXPECT_EQ(b.parent(), nullptr);
}

TEST_F(Transforms, EulerAnglesApplyZThenXThenY) {
    Quaternion q = Math::Euler(90, 90, 0);
    // X first tips forward down, then Y turns it: forward ends pointing down.
    ExpectNear(q * Vector3{0, 0, 1}, {0, -1, 0});
    // The X rotation leaves the right vector alone, then the Y rotation turns it to -Z. The
    // reverse order would give a different result for forward.
    ExpectNear(q * Vector3{1, 0, 0}, {0, 0, -1});
    // Angles come back in the range from 0 to 360, so 250 is not returned as -110.
    Vector3 e = Math::EulerAngles(Math::Euler(30, 250, 10));
    ExpectNear(e, {30, 250, 10}, 1e-3f);
    // Yaw counts from +Z towards +X, so +X is 90 and -X is 270.
    EXPECT_NEAR(Math::Yaw({-1, 0, 0}), 270.0f, 1e-4f);
}

TEST_F(Transforms, SiblingOrderAndFind) {
    Transform& root = Create("Root")->transform();
    Transform& a = Create("A", &root)->transform();
    Transform& b = Create("B", &root)->transform();
    Create("Deep", &b);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(root.Find("B/Deep")->gameObject().name(), "Deep");
    // The path is followed level by level and Deep sits under B, so looking below A finds nothing.
    EXPECT_EQ(root.Find("A/Deep"), nullptr);
    a.SetParent(&a);  // never under itself
    EXPECT_EQ(a.parent(), &root);
}

TEST_F(Transforms, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = Create("Off");
    off->SetActive(false);
    GameObject* go = Create("Go");
    go->transform().SetParent(&off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    // The object's own active flag was never cleared; only its parent held it inactive, so
    // detaching it is enough to bring it back.
    go->transform().SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

// Placing children through a kept parent space must follow the parent whenever it has moved since,
// including when something read the parent's new placement in between.
TEST_F(Transforms, ParentSpaceFollowsAMovedParentAndAnotherParent) {
    Transform& p = Create("P")->transform();
    Transform& q = Create("Q")->transform();
    Transform& a = Create("A", &p)->transform();
    Transform& b = Create("B", &p)->transform();
    Transform& c = Create("C", &q)->transform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    q.SetLocalScale({2, 2, 2});
    const Quaternion turn = Math::Euler(0, 45, 0);

    // Shared by all three writes below, so it must notice both that p has moved and that c has a
    // different parent.
    Transform::ParentSpace space;
    a.SetPositionAndNormalizedRotation({1, 2, 3}, turn, space);
    ExpectNear(a.position(), {1, 2, 3});
    p.SetPosition({-4, 0, 7});
    ExpectNear(p.position(), {-4, 0, 7});  // recomputed and clean again before the next write
    b.SetPositionAndNormalizedRotation({1, 2, 3}, turn, space);
    ExpectNear(b.position(), {1, 2, 3});
    ExpectNear(b.forward(), turn * Vector3(0, 0, 1));
    c.SetPositionAndNormalizedRotation({6, 0, 2}, turn, space);
    ExpectNear(c.position(), {6, 0, 2});
    // q stands at the origin with a scale of 2, so world (6, 0, 2) is half that in local space. A
    // result still based on p would differ.
    ExpectNear(c.localPosition(), {3, 0, 1});
}
