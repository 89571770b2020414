/*
 * Exercises an editable path of cubic Bezier segments kept in one flat list of points. Anchors sit
 * at indices divisible by 3 with two controls between neighbours, so an open path of n segments
 * has 3n + 1 points and a closed one has 3n. Tests edit the list through adding, splitting,
 * deleting, moving and closing, with automatic control placement on or off, and compare points by
 * index. The last ones sample the curve at even spacing and check the cached samples and mesh.
 * Refused edits must leave the points unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "framework/paths/GeneratedPath.h"

using Engine::Vector3;
using Orvane::GeneratedPath;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An open path through the given anchors whose controls lie a third of the way along each chord.
GeneratedPath Straight(const std::vector<Vector3>& anchors) {
    // Points are written directly, so neither the ground rule of AddSegment nor smoothing touches
    // them. At least one anchor is required, because the first is read without a check.
    GeneratedPath path;
    path.SetName("Road");
    path.points.push_back(anchors[0]);
    for (size_t i = 1; i < anchors.size(); ++i) {
        const Vector3 a = anchors[i - 1], b = anchors[i];
        // With controls at the thirds, a straight segment is walked at constant speed, which lets
        // the sampling tests predict exact positions.
        path.points.push_back(a + (b - a) / 3.0f);
        path.points.push_back(a + (b - a) * 2.0f / 3.0f);
        path.points.push_back(b);
    }
    return path;
}

}  // namespace

TEST(GeneratedPath, InitializeThenAddSegmentLaysOutAnchorsAndControls) {
    GeneratedPath path;
    path.Initialize({1, 2, 3});
    ASSERT_EQ(path.NumPoints(), 4);
    EXPECT_EQ(path.NumSegments(), 1);
    EXPECT_EQ(path[0], Vector3(1, 2, 3));
    // The first segment runs 2 units along x from the given point, with controls halfway, raised
    // and lowered by 0.5.
    EXPECT_EQ(path[1], Vector3(2, 2.5f, 3));
    EXPECT_EQ(path[2], Vector3(2, 1.5f, 3));
    EXPECT_EQ(path[3], Vector3(3, 2, 3));

    path.AddSegment({7, 5, 9});
    ASSERT_EQ(path.NumPoints(), 7);
    EXPECT_EQ(path.NumSegments(), 2);
    // Mirroring the last control across the last anchor keeps the joint smooth: (6, 4, 6) - (2,
    // 1.5, 3) gives (4, 2.5, 3).
    const Vector3 reflected = path[3] * 2.0f - path[2];
    EXPECT_EQ(path[4], reflected);
    // The second control is midway between the mirrored one and the new anchor, here (5.5, 1.25,
    // 6). The height of 5 is dropped before this is computed.
    EXPECT_EQ(path[5], (reflected + Vector3(7, 0, 9)) * 0.5f);
    EXPECT_EQ(path[6], Vector3(7, 0, 9));  // new anchors lie on the ground
}

TEST(GeneratedPath, SplitInsertsASmoothedAnchorInsideTheSegment) {
    GeneratedPath path = Straight({{0, 0, 0}, {6, 0, 0}, {6, 0, 6}});
    const std::vector<Vector3> before = path.points;
    path.SplitSegment({3, 0, 3}, 0);
    ASSERT_EQ(path.NumPoints(), 10);
    EXPECT_EQ(path.NumSegments(), 3);
    EXPECT_EQ(path[3], Vector3(3, 0, 3));
    // Three points went in, so the old anchor 3 is now at index 6.
    EXPECT_EQ(path[6], before[3]);
    // Only the new anchor's controls are set without automatic smoothing: across the anchor,
    // each half the distance to its neighbouring anchor.
    const Vector3 toPrev = path[2] - path[3], toNext = path[4] - path[3];
    EXPECT_NEAR(glm::length(toPrev), glm::length(path[0] - path[3]) / 2, 1e-4f);
    EXPECT_NEAR(glm::length(toNext), glm::length(path[6] - path[3]) / 2, 1e-4f);
    // A dot product of -1 means the two controls point in exactly opposite directions, so the
    // curve passes the new anchor without a kink.
    EXPECT_NEAR(glm::dot(glm::normalize(toPrev), glm::normalize(toNext)), -1.0f, 1e-5f);
    EXPECT_EQ(path[1], before[1]);

    Engine::LogCapture log;
    const std::vector<Vector3> split = path.points;
    // The path now has segments 0 to 2, so 3 is the first index past the end.
    path.SplitSegment({1, 1, 1}, 3);
    path.SplitSegment({1, 1, 1}, -1);
    EXPECT_EQ(path.points, split);
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(GeneratedPath, DeleteRemovesTheAnchorWithItsControls) {
    const GeneratedPath open = Straight({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}});
    const std::vector<Vector3>& p = open.points;
    struct Case {
        int anchor;
        std::vector<Vector3> expected;
    };
    // Deleting anchor 0 drops points 0 to 2 and anchor 9 drops 7 to 9. The inner anchor 3 goes
    // with the controls on both its sides, points 2 to 4. Each case leaves 7 of 10 points, which
    // is two segments.
    const std::vector<Case> cases{
        {0, {p.begin() + 3, p.end()}},
        {9, {p.begin(), p.begin() + 7}},
        {3, {p[0], p[1], p[5], p[6], p[7], p[8], p[9]}},
    };
    for (const Case& c : cases) {
        GeneratedPath path = open;
        path.DeleteSegment(c.anchor);
        EXPECT_EQ(path.points, c.expected) << c.anchor;
        EXPECT_EQ(path.NumSegments(), 2) << c.anchor;
    }

    // Anchor 0 of a closed path: its closing control takes over point 2.
    GeneratedPath closed = open;
    closed.SetIsClosed(true);
    ASSERT_EQ(closed.NumPoints(), 12);
    const Vector3 point2 = closed[2];
    closed.DeleteSegment(0);
    ASSERT_EQ(closed.NumPoints(), 9);
    // Point 2 led into old anchor 3, which is now the start. The closing segment ends there, so
    // its last control needs that position before the first three points go: 12 - 3 = 9.
    EXPECT_EQ(closed.points.back(), point2);
    EXPECT_EQ(closed[0], p[3]);
}

TEST(GeneratedPath, DeleteIsRefusedBelowTheMinimumOrOffAnAnchor) {
    Engine::LogCapture log;
    GeneratedPath single = Straight({{0, 0, 0}, {3, 0, 0}});
    // An open path must keep one segment, so neither of its two anchors can go.
    single.DeleteSegment(0);
    single.DeleteSegment(3);
    EXPECT_EQ(single.NumPoints(), 4);

    GeneratedPath closedTwo = single;
    closedTwo.SetIsClosed(true);
    ASSERT_EQ(closedTwo.NumSegments(), 2);
    // A closed path must keep two segments, one out and one back; this one is already at that
    // limit.
    closedTwo.DeleteSegment(3);
    EXPECT_EQ(closedTwo.NumPoints(), 6);
    EXPECT_EQ(log.ErrorCount(), 0);  // the minimum is refused silently

    GeneratedPath three = Straight({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}});
    const std::vector<Vector3> before = three.points;
    // 1 and 5 are controls, -3 is divisible by 3 but negative, and 12 lies past the last anchor,
    // 9. A test for divisibility alone would let the last two through.
    for (int bad : {1, 5, -3, 12}) three.DeleteSegment(bad);
    EXPECT_EQ(three.points, before);
    EXPECT_EQ(log.ErrorCount(), 4);
}

TEST(GeneratedPath, ClosingAddsTheReturnControlsAndOpeningRestoresTheCount) {
    GeneratedPath path = Straight({{0, 0, 0}, {3, 0, 0}, {3, 0, 3}});
    const std::vector<Vector3> open = path.points;
    path.SetIsClosed(true);
    ASSERT_EQ(path.NumPoints(), 9);
    EXPECT_EQ(path.NumSegments(), 3);
    // Both added controls mirror existing ones across their anchors: (3, 0, 2) across (3, 0, 3)
    // gives (3, 0, 4), and (1, 0, 0) across the origin gives (-1, 0, 0).
    EXPECT_EQ(path[7], open[6] * 2.0f - open[5]);
    EXPECT_EQ(path[8], open[0] * 2.0f - open[1]);
    const auto last = path.GetPointsInSegment(2);
    EXPECT_EQ(last[0], open[6]);
    // The segment's points are 6, 7, 8 and then 9, which wraps round to index 0.
    EXPECT_EQ(last[3], open[0]);  // the closing segment ends at anchor 0

    path.SetIsClosed(true);  // already closed: nothing more is added
    EXPECT_EQ(path.NumPoints(), 9);
    path.SetIsClosed(false);
    EXPECT_EQ(path.points, open);

    Engine::LogCapture log;
    path.AddSegment({9, 0, 9});
    path.SetIsClosed(true);
    path.AddSegment({1, 0, 1});  // a closed path ends in its return controls
    // 7 points grew to 10 with the new segment and to 12 on closing; the refused call adds
    // nothing.
    EXPECT_EQ(path.NumPoints(), 12);
    EXPECT_TRUE(log.Contains("is closed"));
}

TEST(GeneratedPath, AutomaticControlsSplitTheAngleAtEachAnchor) {
    GeneratedPath path = Straight({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    path.SetAutoSetControlPoints(true);
    // At the corner, the unit directions to the neighbours are (-1, 0, 0) and (0, 0, 1). Their
    // difference, normalised, is (-1, 0, -1) / sqrt(2); half the distance of 10 along it gives an
    // offset of h, about 3.54, on x and z.
    const float h = 5.0f / std::sqrt(2.0f);
    ExpectNear(path[2], {10 - h, 0, -h});
    ExpectNear(path[4], {10 + h, 0, h});
    // Open ends aim at the next control.
    ExpectNear(path[1], (path[0] + path[2]) * 0.5f);
    ExpectNear(path[5], (path[6] + path[4]) * 0.5f);

    GeneratedPath loop = Straight({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    loop.SetIsClosed(true);
    loop.SetAutoSetControlPoints(true);
    // Anchor 0 of a loop has neighbours on both sides: anchor 3 and anchor 6.
    const Vector3 dir = glm::normalize(glm::normalize(loop[6] - loop[0]) - glm::normalize(loop[3] - loop[0]));
    // Each control's distance follows its own neighbour: half of 14.14 towards anchor 6, but half
    // of 10 towards anchor 3.
    ExpectNear(loop[8], loop[0] + dir * glm::length(loop[6] - loop[0]) * 0.5f);
    ExpectNear(loop[1], loop[0] - dir * 5.0f);
}

TEST(GeneratedPath, MovingTheLastAnchorKeepsTheFirstSegmentsControls) {
    GeneratedPath path = Straight({{0, 0, 0}, {10, 0, 0}, {20, 0, 5}, {30, 0, 0}});
    path.SetAutoSetControlPoints(true);
    const Vector3 c1 = path[1], c2 = path[2];
    path.MovePoint(9, {30, 0, 20});
    EXPECT_EQ(path[9], Vector3(30, 0, 20));
    // Points 1 and 2 depend on anchors 0, 3 and 6 only, so moving anchor 9 must leave them exactly
    // equal, not merely close.
    EXPECT_EQ(path[1], c1);
    EXPECT_EQ(path[2], c2);
    ExpectNear(path[8], (path[9] + path[7]) * 0.5f);

    // Controls follow the anchors while smoothing is on.
    const Vector3 control = path[4];
    path.MovePoint(4, {99, 99, 99});
    EXPECT_EQ(path[4], control);
    // Editing has also filled the sample cache, though no line here asks for that directly.
    EXPECT_FALSE(path.cachedEvenlySpacedPoints.empty());
}

TEST(GeneratedPath, ManualMovesCarryOrMirrorTheControls) {
    GeneratedPath path = Straight({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
    const std::vector<Vector3> before = path.points;
    path.MovePoint(3, {3, 0, 1});
    // Moving an anchor carries both its controls by the same offset, so the shape of the joint is
    // kept.
    EXPECT_EQ(path[2], before[2] + Vector3(0, 0, 1));
    EXPECT_EQ(path[4], before[4] + Vector3(0, 0, 1));

    // The opposite control swings to the far side of the anchor, keeping its distance.
    path.MovePoint(2, {3, 0, 3});
    EXPECT_EQ(path[2], Vector3(3, 0, 3));
    // Point 4 stood at (4, 0, 1), 1 unit from the anchor. Point 2 now lies towards +z, so point 4
    // turns to -z at that same distance.
    ExpectNear(path[4], Vector3(3, 0, 0));  // anchor (3, 0, 1), distance 1
    path.MovePoint(1, {0, 5, 0});            // its opposite (before anchor 0) does not exist
    EXPECT_EQ(path[0], before[0]);

    Engine::LogCapture log;
    // The path has points 0 to 6, so 7 is one past the end.
    path.MovePoint(7, {1, 1, 1});
    EXPECT_EQ(log.ErrorCount(), 1);
    // A read outside the list logs an error and yields the zero vector.
    EXPECT_EQ(path[-1], Vector3(0));
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(GeneratedPath, EvenlySpacedPointsWalkTheCurveAtTheSpacing) {
    const GeneratedPath line = Straight({{0, 0, 0}, {10.5f, 0, 0}});
    const auto points = line.CalculateEvenlySpacedPoints(1, 1);
    // Eleven samples at 0 to 10, then the end point at 10.5, which is added although it is only
    // half a spacing further on.
    ASSERT_EQ(points.size(), 12u);
    for (int i = 0; i <= 10; ++i) ExpectNear(points[i], {float(i), 0, 0}, 1e-3f);
    EXPECT_EQ(points.back(), Vector3(10.5f, 0, 0));

    // Length 10: the samples 0..10 within rounding, then the last point.
    const auto ten = Straight({{0, 0, 0}, {10, 0, 0}}).CalculateEvenlySpacedPoints(1, 1);
    ASSERT_TRUE(ten.size() == 11u || ten.size() == 12u) << ten.size();
    for (size_t i = 0; i + 1 < ten.size(); ++i) ExpectNear(ten[i], {float(i), 0, 0}, 1e-3f);
    EXPECT_EQ(ten.back(), Vector3(10, 0, 0));

    // -1 takes the cached spacing.
    GeneratedPath cached = line;
    cached.cachedEvenlySpacedPointsSpacing = 2;
    const auto wide = cached.CalculateEvenlySpacedPoints(-1, 1);
    // A spacing of 2 gives 0, 2, 4, 6, 8 and 10, then the end point.
    ASSERT_EQ(wide.size(), 7u);
    ExpectNear(wide[5], {10, 0, 0}, 1e-3f);

    // Along a bend and across segments, successive samples stay one spacing apart.
    GeneratedPath bend = Straight({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    bend.SetAutoSetControlPoints(true);
    const auto curve = bend.CalculateEvenlySpacedPoints(0.5f, 1);
    ASSERT_GT(curve.size(), 30u);
    // The last gap is left out because it is only the remainder. Gaps are measured straight while
    // the curve bends, hence the looser tolerance.
    for (size_t i = 1; i + 1 < curve.size(); ++i) EXPECT_NEAR(glm::length(curve[i] - curve[i - 1]), 0.5f, 0.01f) << i;
}

TEST(GeneratedPath, SamplingRefusesTooFewPointsAndNoSpacing) {
    Engine::LogCapture log;
    GeneratedPath empty;
    EXPECT_TRUE(empty.CalculateEvenlySpacedPoints(1, 1).empty());
    const GeneratedPath line = Straight({{0, 0, 0}, {4, 0, 0}});
    // With zero spacing the walk could not advance, so it is refused, whether passed directly or
    // taken from the cache setting through -1.
    EXPECT_TRUE(line.CalculateEvenlySpacedPoints(0, 1).empty());
    GeneratedPath zeroCached = line;
    zeroCached.cachedEvenlySpacedPointsSpacing = 0;
    EXPECT_TRUE(zeroCached.CalculateEvenlySpacedPoints(-1, 1).empty());
    EXPECT_EQ(log.ErrorCount(), 3);
}

TEST(GeneratedPath, UpdatingCachedValuesStoresSamplesAndMesh) {
    GeneratedPath path = Straight({{0, 0, 0}, {4.5f, 0, 0}});
    Engine::LogCapture log;
    path.SetAutoUpdateCachedValues(true);
    EXPECT_TRUE(log.Contains("Updating cached values at: Road"));
    // Samples fall at 0 to 4 and at 4.5. Each of the 6 gives two vertices and two UVs, and the 5
    // gaps between them give two triangles each: 5 x 6 = 30 indices.
    ASSERT_EQ(path.cachedEvenlySpacedPoints.size(), 6u);
    EXPECT_EQ(path.meshVertices.size(), 12u);
    EXPECT_EQ(path.meshUVs.size(), 12u);
    EXPECT_EQ(path.meshTriangles.size(), 30u);
}
