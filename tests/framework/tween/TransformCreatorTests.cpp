/*
 * Takes the transform creators through one table of start, quarter-way and end values. A row names
 * the creator call and the reader for the property it drives, and the parameterized test checks
 * that nothing moves at creation, that the first tick and the end are right, and that completion
 * is reported once. The object hangs under a shifted parent, so world and local x differ by 10 and
 * a creator that confuses the two spaces fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Orvane::Testing {
namespace {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Engine::Vector4;
namespace TE = TweenExtensions;

// A rotation as (w, x, y, z) with w >= 0, so that q and -q read the same.
Vector4 Q(const Quaternion& q) {
    // Flipping all four components leaves the rotation unchanged. With w equal to 0 the sign is
    // kept, so half turns would still read as two different values; no row uses one.
    const float s = q.w < 0 ? -1.0f : 1.0f;
    return {s * q.w, s * q.x, s * q.y, s * q.z};
}
Vector4 V(const Vector3& v) { return {v, 0.0f}; }

// make and read both take the transform as an argument, because the table is built before the
// fixture has created any object.
struct CreatorRow {
    std::string name;
    std::function<std::shared_ptr<TweenCase>(Transform& t)> make;
    std::function<Vector4(Transform& t)> read;
    Vector4 start;
    Vector4 afterOneTick;  // after 0.25 s of a linear 1 s tween
    Vector4 end;
};

void PrintTo(const CreatorRow& row, std::ostream* os) { *os << row.name; }

// The readers stand before kRows because the table copies them into its std::function members.
// Choosing WorldPos or LocalPos decides in which space a row's numbers are given.
auto WorldPos = [](Transform& t) { return V(t.position()); };
auto LocalPos = [](Transform& t) { return V(t.localPosition()); };
auto Scale = [](Transform& t) { return V(t.localScale()); };
// Angles are expected in the range 0 to 360. A quarter of DOLookAt2D's -45 degrees is -11.25,
// which the row therefore lists as 348.75.
auto Euler = [](Transform& t) { return V(t.eulerAngles()); };
auto LocalEuler = [](Transform& t) { return V(t.localEulerAngles()); };
// The quaternion rows blend components: 0.75 x (1, 0) + 0.25 x (0.7071, 0.7071) = (0.9268,
// 0.1768), and dividing by the length 0.9435 gives (0.9823, 0.1874). That is about 21.6 degrees,
// not the 22.5 of the rows that blend angles.
auto Rot = [](Transform& t) { return Q(t.rotation()); };
auto LocalRot = [](Transform& t) { return Q(t.localRotation()); };

// The animated object sits at local (1, 2, 3) under a parent at (10, 0, 0): world (11, 2, 3).
const CreatorRow kRows[] = {
    {"DOMove", [](Transform& t) { return TE::DOMove(t, {15, 6, 7}, 1); }, WorldPos,
     {11, 2, 3, 0}, {12, 3, 4, 0}, {15, 6, 7, 0}},
    {"DOMoveX", [](Transform& t) { return TE::DOMoveX(t, 15, 1); }, WorldPos,
     {11, 2, 3, 0}, {12, 2, 3, 0}, {15, 2, 3, 0}},
    {"DOMoveY", [](Transform& t) { return TE::DOMoveY(t, 6, 1); }, WorldPos,
     {11, 2, 3, 0}, {11, 3, 3, 0}, {11, 6, 3, 0}},
    {"DOMoveZ", [](Transform& t) { return TE::DOMoveZ(t, 7, 1); }, WorldPos,
     {11, 2, 3, 0}, {11, 2, 4, 0}, {11, 2, 7, 0}},
    {"DOMoveXZ", [](Transform& t) { return TE::DOMoveXZ(t, 15, 7, 1); }, WorldPos,
     {11, 2, 3, 0}, {12, 2, 4, 0}, {15, 2, 7, 0}},
    {"DOLocalMove", [](Transform& t) { return TE::DOLocalMove(t, {5, 6, 7}, 1); }, LocalPos,
     {1, 2, 3, 0}, {2, 3, 4, 0}, {5, 6, 7, 0}},
    {"DOLocalMoveX", [](Transform& t) { return TE::DOLocalMoveX(t, 5, 1); }, LocalPos,
     {1, 2, 3, 0}, {2, 2, 3, 0}, {5, 2, 3, 0}},
    {"DOLocalMoveY", [](Transform& t) { return TE::DOLocalMoveY(t, 6, 1); }, LocalPos,
     {1, 2, 3, 0}, {1, 3, 3, 0}, {1, 6, 3, 0}},
    {"DOLocalMoveZ", [](Transform& t) { return TE::DOLocalMoveZ(t, 7, 1); }, LocalPos,
     {1, 2, 3, 0}, {1, 2, 4, 0}, {1, 2, 7, 0}},
    // Normalised blend of identity and a quarter turn about y, a quarter of the way.
    {"DORotate quaternion", [](Transform& t) { return TE::DORotate(t, Engine::Math::Euler(0, 90, 0), 1); }, Rot,
     {1, 0, 0, 0}, {0.98229026f, 0, 0.18736555f, 0}, {0.70710678f, 0, 0.70710678f, 0}},
    {"DORotate angles", [](Transform& t) { return TE::DORotate(t, Vector3{0, 90, 0}, 1); }, Euler,
     {0, 0, 0, 0}, {0, 22.5f, 0, 0}, {0, 90, 0, 0}},
    {"DOLocalRotate quaternion", [](Transform& t) { return TE::DOLocalRotate(t, Engine::Math::Euler(0, 90, 0), 1); },
     LocalRot, {1, 0, 0, 0}, {0.98229026f, 0, 0.18736555f, 0}, {0.70710678f, 0, 0.70710678f, 0}},
    {"DOLocalRotate angles", [](Transform& t) { return TE::DOLocalRotate(t, Vector3{0, 0, 80}, 1); }, LocalEuler,
     {0, 0, 0, 0}, {0, 0, 20, 0}, {0, 0, 80, 0}},
    {"DOLookAt", [](Transform& t) { return TE::DOLookAt(t, {21, 2, 3}, 1); }, Euler,
     {0, 0, 0, 0}, {0, 22.5f, 0, 0}, {0, 90, 0, 0}},
    // Up axis to the point (21, 12, 3): -45 degrees about z; the end is a full look-at.
    {"DOLookAt2D", [](Transform& t) { return TE::DOLookAt2D(t, {21, 12, 3}, LookAtType::Up, 1); }, Euler,
     {0, 0, 0, 0}, {0, 0, 348.75f, 0}, {315, 90, 0, 0}},
    {"DOScale vector", [](Transform& t) { return TE::DOScale(t, Vector3{3, 5, 7}, 1); }, Scale,
     {1, 1, 1, 0}, {1.5f, 2, 2.5f, 0}, {3, 5, 7, 0}},
    {"DOScale uniform", [](Transform& t) { return TE::DOScale(t, 3.0f, 1); }, Scale,
     {1, 1, 1, 0}, {1.5f, 1.5f, 1.5f, 0}, {3, 3, 3, 0}},
    {"DOScaleX", [](Transform& t) { return TE::DOScaleX(t, 3, 1); }, Scale,
     {1, 1, 1, 0}, {1.5f, 1, 1, 0}, {3, 1, 1, 0}},
    {"DOScaleY", [](Transform& t) { return TE::DOScaleY(t, 3, 1); }, Scale,
     {1, 1, 1, 0}, {1, 1.5f, 1, 0}, {1, 3, 1, 0}},
    {"DOScaleZ", [](Transform& t) { return TE::DOScaleZ(t, 3, 1); }, Scale,
     {1, 1, 1, 0}, {1, 1, 1.5f, 0}, {1, 1, 3, 0}},
    // Half a second to 2, half a second on to 3: a quarter second in is half of the first leg.
    {"DOPushScale", [](Transform& t) { return TE::DOPushScale(t, 2.0f, 3.0f, 0.5f, 0.5f); }, Scale,
     {1, 1, 1, 0}, {1.5f, 1.5f, 1.5f, 0}, {3, 3, 3, 0}},
    // Segments of 2 m and 4 m: a quarter of the way is three quarters into the first.
    {"DoPath", [](Transform& t) { return TE::DoPath(t, {{11, 2, 5}, {11, 2, 9}}, 1); }, WorldPos,
     {11, 2, 3, 0}, {11, 2, 4.5f, 0}, {11, 2, 9, 0}},
};

class TransformCreatorTable : public TweenTest, public ::testing::WithParamInterface<CreatorRow> {
protected:
    TransformCreatorTable() {
        parent = &Create("Parent")->transform();
        // The parent is moved but neither turned nor scaled, so a step in world space is as long
        // as the same step in local space.
        parent->SetPosition({10, 0, 0});
        object = &Create("Animated", parent)->transform();
        object->SetLocalPosition({1, 2, 3});
    }
    Transform* parent = nullptr;
    Transform* object = nullptr;
};

// Angles are compared as plain numbers, without wrapping: a reading of 359.9999 would fail against
// an expected 0.
void ExpectNear(const Vector4& actual, const Vector4& expected, const char* what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " component " << i;
}

TEST_P(TransformCreatorTable, StartTickEndAndOneCompletion) {
    const CreatorRow& row = GetParam();
    Step(0.25);  // the host has started
    ExpectNear(row.read(*object), row.start, "before");
    int completions = 0;
    auto tween = row.make(*object);
    // Asserted because the next line dereferences the pointer.
    ASSERT_TRUE(tween);
    tween->OnComplete([&] { ++completions; });
    // Creating a tween must leave the object where it is; the first change belongs to the first
    // tick.
    ExpectNear(row.read(*object), row.start, "at creation");
    Step(0.25);
    ExpectNear(row.read(*object), row.afterOneTick, "after one tick");
    EXPECT_EQ(completions, 0);
    // The tween needs three of these steps; the fourth shows that the end value holds afterwards.
    StepFrames(4, 0.25);
    ExpectNear(row.read(*object), row.end, "at the end");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->isCompleted());
    StepFrames(2, 0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Frame().tweensCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Transform, TransformCreatorTable, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string n = info.param.name;
    // Test names may not contain spaces, so "DOScale uniform" becomes "DOScale_uniform". Names
    // must remain distinct after this. The cast is needed because std::isalnum is undefined for
    // negative char values.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
}  // namespace Orvane::Testing
