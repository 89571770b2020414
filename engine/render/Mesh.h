#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace Engine {

enum class MeshTopology { Triangles, Quads, Lines, LineStrip, Points };

// Geometry in local space: per-vertex positions, normals, colours and texture coordinates,
// and sub-meshes of indices. Triangles are wound clockwise as seen from their front side
// (cross(b - a, c - a) points out of the front), which is clockwise on screen too.
class Mesh {
public:
    explicit Mesh(std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Setting fewer vertices drops sub-meshes whose indices no longer fit.
    void SetVertices(std::span<const Vector3> v);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::span<const Vector3> n);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::span<const Color> c);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::span<const Vector2> uv);

    // Every triangle sub-mesh's indices, one after another.
    std::vector<int> triangles() const;
    // Indices must be within the vertices and come in whole primitives (3 for triangles, 4 for
    // quads, 2 for lines); otherwise the error is logged and the mesh stays as it was.
    void SetTriangles(std::span<const int> indices, int subMesh = 0, bool calculateBounds = true);
    void SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh = 0, bool calculateBounds = true);
    const std::vector<int>& GetIndices(int subMesh) const;
    MeshTopology GetTopology(int subMesh) const;
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b);
    void RecalculateBounds();
    // Area-weighted face normals of the triangle and quad sub-meshes, per vertex.
    void RecalculateNormals();

    // Removes all geometry; keeps the name and the dynamic flag.
    void Clear();
    // A hint that the mesh changes every frame (a backend keeps it in a streaming buffer).
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }
    // Tells a backend to upload again; every change above does it too.
    void MarkModified() { ++version_; }
    std::uint64_t version() const { return version_; }

private:
    struct SubMesh {
        MeshTopology topology = MeshTopology::Triangles;
        std::vector<int> indices;
    };
    bool CheckIndices(std::span<const int> indices, MeshTopology topology, int subMesh) const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
    bool dynamic_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace Engine
