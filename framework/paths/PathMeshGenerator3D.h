#pragma once
#include <memory>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

class GeneratedPath;

// Builds a road strip that follows the path's heights, and stores it in the path asset so the
// level keeps it.
class PathMeshGenerator3D final : public Engine::Behaviour {
public:
    static inline float staticRoadWidth = 5;  ///< metres

    const char* TypeName() const override { return "PathMeshGenerator3D"; }
    static void Reflect(Engine::TypeBuilder<PathMeshGenerator3D>& t);

    // Builds the strip from the path's cached spacing and copies it into the path.
    static void UpdateMeshInfo(GeneratedPath& path);
    // Two vertices a point, `staticRoadWidth` apart across the path, level with the point.
    static std::shared_ptr<Engine::Mesh> CreateRoadMesh(std::span<const Engine::Vector3> points, bool isClosed);

    // Builds and shows the strip, stores it in the path and tiles the texture.
    void UpdateRoad();
    // An object "<path>_EvenlySpacedPoints" with a small cube at each cached sample, to inspect.
    Engine::GameObject* GenerateEvenlySpacedPoints();

    bool autoUpdate = false;  ///< the editor rebuilds on every change
    float tiling = 1;
    std::shared_ptr<GeneratedPath> path;
    Engine::Handle<Engine::MeshFilter> meshFilter;
    Engine::Handle<Engine::MeshRenderer> meshRenderer;
};

}  // namespace Orvane
