#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// Triangles handed to a build: world space, one area number per triangle.
struct NavMeshSourceGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle
    std::vector<unsigned char> areas;
    Vector3 boundsMin{0.0f};
    Vector3 boundsMax{0.0f};
    // Volumes whose ground is taken out of the mesh ("Not Walkable" sources, carving obstacles):
    // a footprint on the ground plane (x, z pairs, convex) between two heights.
    struct Blocker {
        std::vector<float> footprint;  // x, 0, z per corner (Recast's layout)
        float minY = 0, maxY = 0;
    };
    std::vector<Blocker> blockers;
    // A walkable (or other area) box; "Not Walkable" boxes become blockers.
    void AddBox(const Vector3& center, const Vector3 axes[3], const Vector3& halfExtents, int area);
    void AddBlocker(const Vector3& center, const Vector3 axes[3], const Vector3& halfExtents);
    bool empty() const { return triangles.empty(); }
};

// One built navigation mesh with its query object. Immutable once built, so the worker
// thread can make it while the main thread keeps using the previous one.
class NavMeshData {
public:
    ~NavMeshData();
    // Builds a mesh; returns null (with `error` filled) when the geometry holds nothing walkable.
    static std::unique_ptr<NavMeshData> Build(const NavMeshSourceGeometry& geometry, const NavMeshBuildSettings& settings,
                                              std::string* error);

    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    int polygonCount() const { return polygons_; }

private:
    NavMeshData() = default;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    int polygons_ = 0;
};

}  // namespace Engine
