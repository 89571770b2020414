#pragma once
#include <memory>
#include <span>
#include <vector>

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

// Builds a flat road strip in the x-y plane along a path, for the editor.
class PathMeshGenerator2D final : public Engine::Behaviour {
public:
    static constexpr const char* NO_MATERIAL_ERROR = "Please assign material to MeshGenerator's MeshRenderer component.";

    const char* TypeName() const override { return "PathMeshGenerator2D"; }
    static void Reflect(Engine::TypeBuilder<PathMeshGenerator2D>& t);

    void Awake() override;

    void GeneratePathMesh(std::shared_ptr<GeneratedPath> newPath);
    // Samples the path every `triangleLength` metres, shows the strip and tiles the texture.
    void UpdateRoad();
    // Two vertices a point, `roadWidth` apart across the path, at z = 0.
    std::shared_ptr<Engine::Mesh> CreateRoadMesh(std::span<const Engine::Vector3> points, bool isClosed) const;

    // The strip's texture coordinates (v runs 0 at both ends to 1 in the middle) and triangles,
    // shared with the 3D generator. Fewer than two points make an empty strip.
    static void StripLayout(int pointCount, bool isClosed, std::vector<Engine::Vector2>& uvs, std::vector<int>& triangles);

    std::shared_ptr<GeneratedPath> path;
    float roadWidth = 1;       ///< metres
    float triangleLength = 1;  ///< metres between samples, > 0
    float textureSpacing = 1;
    float textureTiling = 1;
    bool autoUpdate = false;   ///< the editor rebuilds on every change
    Engine::Handle<Engine::MeshFilter> meshFilter;
    Engine::Handle<Engine::MeshRenderer> meshRenderer;
};

}  // namespace Orvane
