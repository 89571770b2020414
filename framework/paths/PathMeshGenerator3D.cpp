/*
 * Turns a path's evenly spaced points into a strip of road mesh and writes its vertices, triangles
 * and UVs back into the path. CreateRoadMesh does the geometry; UpdateMeshInfo needs only a path,
 * while UpdateRoad also shows the mesh through the filter and sets the texture repeat on the
 * shared material. GenerateEvenlySpacedPoints builds no road and places cubes at the samples the
 * path has cached.
 */
#include "framework/paths/PathMeshGenerator3D.h"

#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/paths/GeneratedPath.h"
#include "framework/paths/PathMeshGenerator2D.h"

namespace Orvane {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// A vector of length 1e-5 or less gives zero instead of a division by almost nothing, so
// coincident points cause no NaN vertices.
Vector3 Normalized(const Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0);
}

void CopyIntoPath(const Engine::Mesh& mesh, GeneratedPath& path) {
    path.meshVertices = mesh.vertices();
    path.meshTriangles = mesh.triangles();
    path.meshUVs = mesh.uv();
}

}  // namespace

void PathMeshGenerator3D::Reflect(Engine::TypeBuilder<PathMeshGenerator3D>& t) {
    t.Field("autoUpdate", &PathMeshGenerator3D::autoUpdate)
        .Field("tiling", &PathMeshGenerator3D::tiling)
        .Field("path", &PathMeshGenerator3D::path)
        .Field("meshFilter", &PathMeshGenerator3D::meshFilter)
        .Field("meshRenderer", &PathMeshGenerator3D::meshRenderer);
}

void PathMeshGenerator3D::UpdateMeshInfo(GeneratedPath& path) {
    const std::vector<Vector3> points = path.CalculateEvenlySpacedPoints(-1, 1);
    CopyIntoPath(*CreateRoadMesh(points, path.IsClosed()), path);
}

std::shared_ptr<Engine::Mesh> PathMeshGenerator3D::CreateRoadMesh(std::span<const Vector3> points, bool isClosed) {
    const int n = static_cast<int>(points.size());
    auto mesh = std::make_shared<Engine::Mesh>();
    // A single point has no direction to run along. The mesh returned here is empty but not null,
    // so callers can dereference it.
    if (n < 2) {
        Engine::Debug::LogError("A road needs at least 2 points, got {}", n);
        return mesh;
    }
    std::vector<Vector3> vertices(2 * n);
    for (int i = 0; i < n; ++i) {
        Vector3 forward(0);
        // The direction at a point sums the segments after and before it. With n = 4 and a closed
        // path, point 3 looks ahead to point 0 and point 0 back to point 3; an open path has just
        // one segment at each end.
        if (i < n - 1 || isClosed) forward += points[(i + 1) % n] - points[i];
        if (i > 0 || isClosed) forward += points[i] - points[(i - 1 + n) % n];
        forward = Normalized(forward);
        // A forward of (0, 0, 1) gives left (-1, 0, 0), so at width 5 the pair sits 2.5 to either
        // side. A vertical forward gives zero, and both vertices fall on the point itself.
        const Vector3 left = Normalized(glm::cross(forward, Vector3(0, 1, 0)));
        const Vector3 half = left * staticRoadWidth * 0.5f;
        vertices[2 * i] = points[i] + half;
        vertices[2 * i + 1] = points[i] - half;
    }
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    PathMeshGenerator2D::StripLayout(n, isClosed, uvs, triangles);
    mesh->SetVertices(vertices);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(triangles);
    return mesh;
}

void PathMeshGenerator3D::UpdateRoad() {
    if (!path) {
        Engine::Debug::LogError("{}: no path to build a road from", gameObject().name());
        return;
    }
    const std::vector<Vector3> points = path->CalculateEvenlySpacedPoints(-1, 1);
    auto mesh = CreateRoadMesh(points, path->IsClosed());
    if (meshFilter)
        meshFilter->SetMesh(mesh);
    else
        Engine::Debug::LogError("{}: no mesh filter to show the road", gameObject().name());
    // Stored even when there is no filter or material to show the road with.
    CopyIntoPath(*mesh, *path);
    auto material = meshRenderer ? meshRenderer->sharedMaterial() : nullptr;
    if (!material) {
        Engine::Debug::LogError(PathMeshGenerator2D::NO_MATERIAL_ERROR);
        return;
    }
    // For example, 40 points at spacing 1 with tiling 1 give 40 * 0.05 = 2 repeats, rounded to a
    // whole number.
    const float repeat = std::nearbyint(tiling * static_cast<float>(points.size()) *
                                        static_cast<float>(path->cachedEvenlySpacedPointsSpacing) * 0.05f);
    material->SetMainTextureScale(Vector2(1, repeat));
}

Engine::GameObject* PathMeshGenerator3D::GenerateEvenlySpacedPoints() {
    if (!path) {
        Engine::Debug::LogError("{}: no path to show the samples of", gameObject().name());
        return nullptr;
    }
    Engine::World& world = gameObject().world();
    Engine::GameObject* holder = world.CreateGameObject(path->name() + "_EvenlySpacedPoints");
    for (const Vector3& point : path->cachedEvenlySpacedPoints) {
        Engine::GameObject* cube = world.CreateGameObject("Cube", &holder->transform());
        cube->transform().SetPosition(point);
        cube->transform().SetLocalScale(Vector3(0.1f));
        cube->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(Engine::PrimitiveType::Cube));
        cube->AddComponent<Engine::MeshRenderer>();
    }
    return holder;
}

}  // namespace Orvane
