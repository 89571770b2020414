/*
 * Edits and samples a cubic Bezier path stored as one flat point list, in which every index
 * divisible by 3 is an anchor. An open path of n segments has 3n + 1 points and a closed one 3n,
 * so dividing the count by 3 gives n for both. Each edit inserts or removes points in a way that
 * keeps this layout. Automatic smoothing derives controls from neighbouring anchors. MovePoint
 * refreshes the cached samples itself, while the other point edits leave them until
 * UpdateCachedValues runs.
 */
#include "framework/paths/GeneratedPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/core/Bezier.h"
#include "framework/paths/PathMeshGenerator3D.h"

namespace Orvane {

using Engine::Vector3;

namespace {

// Unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(const Vector3& v) {
    // Dividing by a near-zero length would spread NaN or huge values into the points.
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0);
}

}  // namespace

void GeneratedPath::Reflect(Engine::TypeBuilder<GeneratedPath>& t) {
    t.Field("points", &GeneratedPath::points)
        .Field("meshVertices", &GeneratedPath::meshVertices)
        .Field("meshTriangles", &GeneratedPath::meshTriangles)
        .Field("meshUVs", &GeneratedPath::meshUVs)
        .Field("autoUpdateCachedValues", &GeneratedPath::autoUpdateCachedValues)
        .Field("cachedEvenlySpacedPointsSpacing", &GeneratedPath::cachedEvenlySpacedPointsSpacing)
        .Field("cachedEvenlySpacedPoints", &GeneratedPath::cachedEvenlySpacedPoints)
        .Field("isClosed", &GeneratedPath::isClosed)
        .Field("autoSetControlPoints", &GeneratedPath::autoSetControlPoints);
}

void GeneratedPath::Initialize(const Vector3& centre) {
    const Vector3 right(1, 0, 0), up(0, 1, 0);
    // For centre (0, 0, 0) this gives (0, 0, 0), (1, 0.5, 0), (1, -0.5, 0) and (2, 0, 0), a
    // shallow S.
    points = {centre, centre + right + up * 0.5f, centre + right - up * 0.5f, centre + right * 2.0f};
}

Vector3 GeneratedPath::operator[](int i) const {
    if (!InRange(i)) {
        Engine::Debug::LogError("Path '{}' has no point {} (it has {})", name(), i, NumPoints());
        return Vector3(0);
    }
    return points[i];
}

int GeneratedPath::LoopIndex(int i) const {
    const int count = NumPoints();
    if (count == 0) return 0;
    // The second modulo handles negative indices: with 6 points, -1 becomes 5 and 7 becomes 1.
    return ((i % count) + count) % count;
}

void GeneratedPath::AddSegment(const Vector3& anchorPos) {
    if (points.size() < 2) {
        Engine::Debug::LogError("Path '{}' needs a first segment before adding one", name());
        return;
    }
    if (isClosed) {
        Engine::Debug::LogWarning("Path '{}' is closed: open it before adding a segment", name());
        return;
    }
    const Vector3 anchor(anchorPos.x, 0, anchorPos.z);
    // Mirrors the last control through the last anchor, so the road stays straight across the
    // joint. With control (1, -0.5, 0) and anchor (2, 0, 0) the new control is (3, 0.5, 0).
    const Vector3 control = points.back() * 2.0f - points[points.size() - 2];
    points.push_back(control);
    points.push_back((control + anchor) * 0.5f);
    points.push_back(anchor);
    if (autoSetControlPoints) AutoSetAllAffectedControlPoints(NumPoints() - 1);
}

void GeneratedPath::SplitSegment(const Vector3& anchorPos, int segmentIndex) {
    if (segmentIndex < 0 || segmentIndex >= NumSegments()) {
        Engine::Debug::LogError("Path '{}' has no segment {} to split (it has {})", name(), segmentIndex, NumSegments());
        return;
    }
    // The insertion falls between the segment's two controls. Splitting segment 0 puts three
    // points at indices 2 to 4, with the new anchor at 3; the zero vectors are placeholders that
    // the smoothing call below overwrites in either mode.
    const int at = segmentIndex * 3 + 2;
    points.insert(points.begin() + at, {Vector3(0), anchorPos, Vector3(0)});
    if (autoSetControlPoints)
        AutoSetAllAffectedControlPoints(segmentIndex * 3 + 3);
    else
        AutoSetAnchorControlPoints(segmentIndex * 3 + 3);
}

void GeneratedPath::DeleteSegment(int anchorIndex) {
    if (!InRange(anchorIndex) || anchorIndex % 3 != 0) {
        Engine::Debug::LogError("Path '{}' has no anchor {} to delete", name(), anchorIndex);
        return;
    }
    if (NumSegments() <= 2 && (isClosed || NumSegments() <= 1)) return;
    const auto begin = points.begin();
    if (anchorIndex == 0) {
        // Old anchor 3 becomes the first anchor, so the control leading into it, points[2], must
        // move to the end of the list, where a closed path keeps it.
        if (isClosed) points.back() = points[2];
        points.erase(begin, begin + 3);
    } else if (anchorIndex == NumPoints() - 1 && !isClosed) {
        points.erase(begin + anchorIndex - 2, begin + anchorIndex + 1);
    } else {
        // Removes the anchor and the control on each side. In an open path of 7 points, deleting
        // anchor 3 leaves old points 0, 1, 5 and 6 as one segment.
        points.erase(begin + anchorIndex - 1, begin + anchorIndex + 2);
    }
}

std::array<Vector3, 4> GeneratedPath::GetPointsInSegment(int i) const {
    if (i < 0 || i >= NumSegments()) {
        Engine::Debug::LogError("Path '{}' has no segment {} (it has {})", name(), i, NumSegments());
        return {};
    }
    // Only a closed path's last segment wraps: with 6 points, segment 1 uses 3, 4, 5 and 0.
    return {points[i * 3], points[i * 3 + 1], points[i * 3 + 2], points[LoopIndex(i * 3 + 3)]};
}

void GeneratedPath::MovePoint(int i, const Vector3& pos) {
    if (!InRange(i)) {
        Engine::Debug::LogError("Path '{}' has no point {} to move (it has {})", name(), i, NumPoints());
        return;
    }
    // Taken before the point is overwritten, since the controls must shift by the same amount.
    const Vector3 delta = pos - points[i];
    if (i % 3 == 0 || !autoSetControlPoints) {
        points[i] = pos;
        if (autoSetControlPoints) {
            AutoSetAllAffectedControlPoints(i);
        } else if (i % 3 == 0) {
            // The anchor carries its controls along.
            if (i + 1 < NumPoints() || isClosed) points[LoopIndex(i + 1)] += delta;
            if (i - 1 >= 0 || isClosed) points[LoopIndex(i - 1)] += delta;
        } else {
            // The opposite control stays on the line through the anchor, at its own distance.
            const bool nextIsAnchor = (i + 1) % 3 == 0;
            const int anchor = nextIsAnchor ? i + 1 : i - 1;
            // Controls 2 and 4 both belong to anchor 3: moving 2 gives opposite 4, and moving 4
            // gives opposite 2. On an open path the controls next to the two ends have no
            // opposite.
            const int opposite = nextIsAnchor ? i + 2 : i - 2;
            if ((opposite >= 0 && opposite < NumPoints()) || isClosed) {
                const Vector3 anchorPos = points[LoopIndex(anchor)];
                const float distance = glm::length(anchorPos - points[LoopIndex(opposite)]);
                // If the control is dropped exactly on its anchor the direction is zero, and the
                // opposite control lands on the anchor too.
                const Vector3 dir = Normalized(anchorPos - pos);
                points[LoopIndex(opposite)] = anchorPos + dir * distance;
            }
        }
    }
    cachedEvenlySpacedPoints = CalculateEvenlySpacedPoints(-1, 1);
}

void GeneratedPath::SetIsClosed(bool value) {
    if (isClosed == value) return;
    if (NumPoints() < 4) {
        Engine::Debug::LogError("Path '{}' needs a segment before it can be closed or opened", name());
        return;
    }
    // The flag must change before smoothing, because the helpers read it to decide whether to wrap
    // and whether the path has ends.
    isClosed = value;
    if (isClosed) {
        const Vector3 last = points.back();
        const Vector3 beforeLast = points[points.size() - 2];
        // The two new controls mirror the existing ones at the last and first anchors. Closing 4
        // points makes 6, so one segment becomes two.
        points.push_back(last * 2.0f - beforeLast);
        points.push_back(points[0] * 2.0f - points[1]);
        if (autoSetControlPoints) {
            AutoSetAnchorControlPoints(0);
            // The last anchor now sits before the two added controls: index 3 of 6 points.
            AutoSetAnchorControlPoints(NumPoints() - 3);
        }
    } else {
        points.resize(points.size() - 2);
        if (autoSetControlPoints) AutoSetStartAndEndControls();
    }
}

void GeneratedPath::SetAutoSetControlPoints(bool value) {
    if (autoSetControlPoints == value) return;
    autoSetControlPoints = value;
    // Switching on replaces hand-placed controls; switching off leaves the points as they are.
    if (value) AutoSetAllControlPoints();
}

void GeneratedPath::SetAutoUpdateCachedValues(bool value) {
    if (autoUpdateCachedValues == value) return;
    autoUpdateCachedValues = value;
    if (value) UpdateCachedValues();
}

void GeneratedPath::UpdateCachedValues() {
    Engine::Debug::Log("Updating cached values at: " + name());
    cachedEvenlySpacedPoints = CalculateEvenlySpacedPoints(static_cast<float>(cachedEvenlySpacedPointsSpacing), 1);
    PathMeshGenerator3D::UpdateMeshInfo(*this);
}

std::vector<Vector3> GeneratedPath::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    if (spacing == -1) spacing = static_cast<float>(cachedEvenlySpacedPointsSpacing);
    if (NumPoints() < 4) {
        Engine::Debug::LogError("Path '{}' has {} points; sampling needs at least one segment", name(), NumPoints());
        return {};
    }
    // A spacing of zero would never move past the first sample.
    if (!(spacing > 0)) {
        Engine::Debug::LogError("Path '{}' cannot be sampled with spacing {}", name(), spacing);
        return {};
    }
    std::vector<Vector3> result{points[0]};
    Vector3 previous = points[0];
    // Carried across segment boundaries, so spacing does not restart at each anchor.
    float sinceLast = 0;
    for (int s = 0; s < NumSegments(); ++s) {
        const auto p = GetPointsInSegment(s);
        // The chord plus half the control polygon: a little over the true length, so the
        // steps stay short enough.
        const float controlNet = glm::length(p[1] - p[0]) + glm::length(p[2] - p[1]) + glm::length(p[3] - p[2]);
        const float estimatedLength = glm::length(p[3] - p[0]) + controlNet / 2;
        // At resolution 1 this is about ten steps per metre: an estimate of 3 gives 30. At least
        // one step is needed, or a zero-length segment would divide by zero below.
        const int divisions = std::max(1, static_cast<int>(std::ceil(estimatedLength * resolution * 10)));
        for (int k = 1; k <= divisions; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(divisions);
            const Vector3 point = Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], t);
            sinceLast += glm::length(previous - point);
            // One step can pass several sample positions. With spacing 1 and 2.5 accumulated,
            // samples fall 1.5 and then 0.5 back from the point, and 0.5 is carried on.
            while (sinceLast >= spacing) {
                const float overshoot = sinceLast - spacing;
                const Vector3 sample = point + Normalized(previous - point) * overshoot;
                result.push_back(sample);
                sinceLast = overshoot;
                previous = sample;
            }
            previous = point;
        }
    }
    // On an open path this adds the end anchor, so the final gap may be shorter: a straight road
    // of length 2.5 at spacing 1 yields 0, 1, 2 and 2.5.
    result.push_back(points.back());
    return result;
}

void GeneratedPath::AutoSetAllAffectedControlPoints(int updatedAnchorIndex) {
    // The neighbouring anchors are redone too, because their directions depend on this one's
    // position.
    for (int j = updatedAnchorIndex - 3; j <= updatedAnchorIndex + 3; j += 3)
        if (InRange(j) || isClosed) AutoSetAnchorControlPoints(LoopIndex(j));
    // Must come last, as the end controls are derived from controls that the loop has just set.
    AutoSetStartAndEndControls();
}

void GeneratedPath::AutoSetAllControlPoints() {
    for (int i = 0; i < NumPoints(); i += 3) AutoSetAnchorControlPoints(i);
    AutoSetStartAndEndControls();
}

// Places both controls on one line through the anchor, each half as far away as the neighbour on
// its side. With the previous anchor at x = -4, this one at 0 and the next at 2, the direction is
// -1 and the controls land at -2 and 1. If both neighbours lie in the same direction, the unit
// vectors cancel and both controls fall on the anchor.
void GeneratedPath::AutoSetAnchorControlPoints(int anchorIndex) {
    if (!InRange(anchorIndex)) return;
    const Vector3 anchor = points[anchorIndex];
    Vector3 dir(0);
    float distances[2] = {0, 0};
    if (anchorIndex - 3 >= 0 || isClosed) {
        const Vector3 offset = points[LoopIndex(anchorIndex - 3)] - anchor;
        dir += Normalized(offset);
        distances[0] = glm::length(offset);
    }
    if (anchorIndex + 3 < NumPoints() || isClosed) {
        const Vector3 offset = points[LoopIndex(anchorIndex + 3)] - anchor;
        dir -= Normalized(offset);
        // Negative so that the same direction vector points the following control the other way.
        distances[1] = -glm::length(offset);
    }
    dir = Normalized(dir);
    for (int k = 0; k < 2; ++k) {
        const int control = anchorIndex - 1 + k * 2;
        if (InRange(control) || isClosed) points[LoopIndex(control)] = anchor + dir * distances[k] * 0.5f;
    }
}

void GeneratedPath::AutoSetStartAndEndControls() {
    if (isClosed || NumPoints() < 4) return;
    const int count = NumPoints();
    points[1] = (points[0] + points[2]) * 0.5f;
    // With a single segment this reads the points[1] written just above, so the order affects the
    // result.
    points[count - 2] = (points[count - 1] + points[count - 3]) * 0.5f;
}

}  // namespace Orvane
