#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

// A piecewise cubic Bezier road: anchor, control, control, anchor, ... A closed path ends with
// the two controls that lead back to anchor 0. It also keeps its last evenly spaced samples and
// mesh, which become part of the level data.
class GeneratedPath final : public Engine::DataAsset {
public:
    // Four points: a first segment one metre to each side of `centre` along x.
    void Initialize(const Engine::Vector3& centre);

    // Adds a segment ending at (anchorPos.x, 0, anchorPos.z). Refused on a closed path, whose
    // last points are the controls back to anchor 0.
    void AddSegment(const Engine::Vector3& anchorPos);
    // Puts a new anchor at `anchorPos` in the middle of segment `segmentIndex`.
    void SplitSegment(const Engine::Vector3& anchorPos, int segmentIndex);
    // Removes the anchor at `anchorIndex` (a multiple of 3) with its controls; refused when it
    // would leave fewer than one segment (two when closed).
    void DeleteSegment(int anchorIndex);
    // The four points of segment i; zeros (logged) for a segment the path does not have.
    std::array<Engine::Vector3, 4> GetPointsInSegment(int i) const;
    // Moves point i; with automatic smoothing on, only anchors move and their controls follow.
    void MovePoint(int i, const Engine::Vector3& pos);
    int LoopIndex(int i) const;

    // Points about `spacing` metres apart along the path (-1: the cached spacing), from the
    // first point to the last.
    std::vector<Engine::Vector3> CalculateEvenlySpacedPoints(float spacing, float resolution = 1) const;
    // Recomputes the cached samples and the stored mesh.
    void UpdateCachedValues();

    // Point i; the zero vector (logged) outside the path.
    Engine::Vector3 operator[](int i) const;
    int NumPoints() const { return static_cast<int>(points.size()); }
    int NumSegments() const { return NumPoints() / 3; }

    bool IsClosed() const { return isClosed; }
    void SetIsClosed(bool value);
    bool AutoSetControlPoints() const { return autoSetControlPoints; }
    void SetAutoSetControlPoints(bool value);
    bool AutoUpdateCachedValues() const { return autoUpdateCachedValues; }
    void SetAutoUpdateCachedValues(bool value);

    std::vector<Engine::Vector3> points;
    std::vector<Engine::Vector3> meshVertices;
    std::vector<int> meshTriangles;
    std::vector<Engine::Vector2> meshUVs;
    bool autoUpdateCachedValues = false;
    int cachedEvenlySpacedPointsSpacing = 1;  ///< metres between cached samples, > 0
    std::vector<Engine::Vector3> cachedEvenlySpacedPoints;

    static void Reflect(Engine::TypeBuilder<GeneratedPath>& t);

private:
    void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);
    void AutoSetAllControlPoints();
    void AutoSetAnchorControlPoints(int anchorIndex);
    void AutoSetStartAndEndControls();
    bool InRange(int i) const { return i >= 0 && i < NumPoints(); }

    bool isClosed = false;
    bool autoSetControlPoints = false;
};

}  // namespace Orvane
