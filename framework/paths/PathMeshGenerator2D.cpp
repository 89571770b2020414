/*
 * Turns a sampled path into a strip mesh and displays it through the object's mesh filter.
 * UpdateRoad drives the work: it samples the path, has CreateRoadMesh offset each sample to both
 * sides, then scales the material's texture by the sample count. StripLayout relies on the vertex
 * order used there, with even indices on the left and odd ones on the right.
 */
#include "framework/paths/PathMeshGenerator2D.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/paths/GeneratedPath.h"

namespace Orvane {

using Engine::Vector2;
using Engine::Vector3;

void PathMeshGenerator2D::Reflect(Engine::TypeBuilder<PathMeshGenerator2D>& t) {
    t.Field("path", &PathMeshGenerator2D::path)
        .Field("roadWidth", &PathMeshGenerator2D::roadWidth)
        .Field("triangleLength", &PathMeshGenerator2D::triangleLength)
        .Field("textureSpacing", &PathMeshGenerator2D::textureSpacing)
        .Field("textureTiling", &PathMeshGenerator2D::textureTiling)
        .Field("autoUpdate", &PathMeshGenerator2D::autoUpdate)
        .Field("meshFilter", &PathMeshGenerator2D::meshFilter)
        .Field("meshRenderer", &PathMeshGenerator2D::meshRenderer);
}

void PathMeshGenerator2D::Awake() {
    // Handles already set from scene data are kept; only empty ones are looked up on this object.
    if (!meshFilter) meshFilter = Engine::Handle<Engine::MeshFilter>(GetComponent<Engine::MeshFilter>());
    if (!meshRenderer) meshRenderer = Engine::Handle<Engine::MeshRenderer>(GetComponent<Engine::MeshRenderer>());
}

void PathMeshGenerator2D::GeneratePathMesh(std::shared_ptr<GeneratedPath> newPath) {
    path = std::move(newPath);
    UpdateRoad();
}

void PathMeshGenerator2D::UpdateRoad() {
    if (!path) {
        Engine::Debug::LogError("{}: no path to build a road from", gameObject().name());
        return;
    }
    // Failed sampling gives an empty list, for which CreateRoadMesh logs and returns an empty
    // mesh, so the old road disappears.
    const std::vector<Vector3> points = path->CalculateEvenlySpacedPoints(triangleLength, 1);
    if (meshFilter)
        meshFilter->SetMesh(CreateRoadMesh(points, path->IsClosed()));
    else
        Engine::Debug::LogError("{}: no mesh filter to show the road", gameObject().name());
    auto material = meshRenderer ? meshRenderer->sharedMaterial() : nullptr;
    if (!material) {
        Engine::Debug::LogError(NO_MATERIAL_ERROR);
        return;
    }
    // Rounded so that the texture repeats a whole number of times: with spacing and tiling 1, 64
    // samples give 3.2, hence 3.
    const float repeat = std::nearbyint(textureSpacing * textureTiling * static_cast<float>(points.size()) * 0.05f);
    material->SetMainTextureScale(Vector2(1, repeat));
}

std::shared_ptr<Engine::Mesh> PathMeshGenerator2D::CreateRoadMesh(std::span<const Vector3> points, bool isClosed) const {
    const int n = static_cast<int>(points.size());
    auto mesh = std::make_shared<Engine::Mesh>();
    if (n < 2) {
        Engine::Debug::LogError("A road needs at least 2 points, got {}", n);
        return mesh;
    }
    std::vector<Vector3> vertices(2 * n);
    for (int i = 0; i < n; ++i) {
        Vector3 forward(0);
        // Inner points add the edges on both sides, which aims the cross-section between them at a
        // bend. The ends of an open road have one edge, while a closed road wraps round by modulo.
        if (i < n - 1 || isClosed) forward += points[(i + 1) % n] - points[i];
        if (i > 0 || isClosed) forward += points[i] - points[(i - 1 + n) % n];
        Vector2 flat(forward.x, forward.y);
        const float length = glm::length(flat);
        // Coinciding samples give no direction; a zero vector then puts both vertices on the point
        // instead of producing NaN.
        flat = length > 1e-5f ? flat / length : Vector2(0);
        // A quarter turn anticlockwise: heading (1, 0) gives left (0, 1), so a road of width 1 has
        // its edges at y + 0.5 and y - 0.5.
        const Vector2 left(-flat.y, flat.x);
        const Vector2 half = left * roadWidth * 0.5f;
        vertices[2 * i] = Vector3(points[i].x + half.x, points[i].y + half.y, 0);
        vertices[2 * i + 1] = Vector3(points[i].x - half.x, points[i].y - half.y, 0);
    }
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    StripLayout(n, isClosed, uvs, triangles);
    mesh->SetVertices(vertices);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(triangles);
    return mesh;
}

void PathMeshGenerator2D::StripLayout(int n, bool isClosed, std::vector<Vector2>& uvs, std::vector<int>& triangles) {
    uvs.clear();
    triangles.clear();
    // The division by n - 1 below needs at least two points.
    if (n < 2) return;
    uvs.resize(2 * n);
    triangles.reserve(isClosed ? 6 * n : 6 * (n - 1));
    const int vertexCount = 2 * n;
    for (int i = 0; i < n; ++i) {
        const float completion = static_cast<float>(i) / static_cast<float>(n - 1);
        // Five points get v = 0, 0.5, 1, 0.5, 0.
        const float v = 1 - std::abs(2 * completion - 1);
        uvs[2 * i] = Vector2(0, v);
        uvs[2 * i + 1] = Vector2(1, v);
        if (i < n - 1 || isClosed) {
            // Each pair of neighbouring points forms a quad of two triangles: point 0 gives (0, 2,
            // 1) and (1, 2, 3). On a closed strip of 4 points the last quad wraps to (6, 0, 7) and
            // (7, 0, 1).
            const int a = 2 * i;
            triangles.insert(triangles.end(), {a, (a + 2) % vertexCount, a + 1});
            triangles.insert(triangles.end(), {a + 1, (a + 2) % vertexCount, (a + 3) % vertexCount});
        }
    }
}

}  // namespace Orvane
