/*
 * Stores vertex data and indexed sub-meshes, and raises a version number on changes so that a
 * backend can tell its upload is stale. Indices are checked when set and again when the vertices
 * are replaced, which lets the normal calculation read vertices without checks of its own. Bounds
 * and normals don't follow new vertices by themselves: set the vertices first, then the indices,
 * then recalculate the normals.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Engine {
namespace {
int IndicesPerPrimitive(MeshTopology t) {
    switch (t) {
        case MeshTopology::Triangles: return 3;
        case MeshTopology::Quads: return 4;
        case MeshTopology::Lines: return 2;
        case MeshTopology::LineStrip:
        // A strip or point list may have any length, so a divisor of 1 lets every count pass the
        // check.
        case MeshTopology::Points: return 1;
    }
    return 1;
}
// GetIndices returns a reference, so an invalid sub-mesh needs an empty list that outlives the
// call.
const std::vector<int> kNoIndices;
}  // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)) {}

void Mesh::SetVertices(std::span<const Vector3> v) {
    vertices_.assign(v.begin(), v.end());
    const int n = vertexCount();
    // One index too high empties the whole sub-mesh: with 3 vertices left, 0 1 2 0 2 3 is dropped
    // because of the 3. The sub-mesh itself stays, so the numbers of the others don't shift.
    for (auto& sm : subMeshes_)
        for (int i : sm.indices)
            if (i >= n) {
                Debug::LogWarning("Mesh '{}': {} vertices are too few for its indices; the indices are dropped.", name_, n);
                sm.indices.clear();
                break;
            }
    ++version_;
}

void Mesh::SetNormals(std::span<const Vector3> n) {
    normals_.assign(n.begin(), n.end());
    ++version_;
}

void Mesh::SetColors(std::span<const Color> c) {
    colors_.assign(c.begin(), c.end());
    ++version_;
}

void Mesh::SetUVs(std::span<const Vector2> uv) {
    uv_.assign(uv.begin(), uv.end());
    ++version_;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> out;
    for (const auto& sm : subMeshes_)
        if (sm.topology == MeshTopology::Triangles) out.insert(out.end(), sm.indices.begin(), sm.indices.end());
    return out;
}

bool Mesh::CheckIndices(std::span<const int> indices, MeshTopology topology, int subMesh) const {
    if (subMesh < 0 || subMesh > 1024) {
        Debug::LogError("Mesh '{}': sub-mesh index {} is out of range.", name_, subMesh);
        return false;
    }
    // An empty list passes, so setting no indices is a way to empty a sub-mesh.
    if (indices.size() % static_cast<std::size_t>(IndicesPerPrimitive(topology)) != 0) {
        Debug::LogError("Mesh '{}': {} indices do not make whole primitives.", name_, indices.size());
        return false;
    }
    for (int i : indices)
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh '{}': index {} is outside the {} vertices.", name_, i, vertexCount());
            return false;
        }
    return true;
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh, bool calculateBounds) {
    SetIndices(indices, MeshTopology::Triangles, subMesh, calculateBounds);
}

void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh, bool calculateBounds) {
    // Checking everything before the first write is what leaves the mesh untouched on an error.
    if (!CheckIndices(indices, topology, subMesh)) return;
    // Any gap is filled with empty triangle sub-meshes: setting sub-mesh 2 on an empty mesh
    // creates 0 and 1 too.
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
    auto& sm = subMeshes_[static_cast<std::size_t>(subMesh)];
    sm.topology = topology;
    sm.indices.assign(indices.begin(), indices.end());
    // RecalculateBounds raises the version as well, so one call can add 2; compare versions for
    // equality, don't count changes by them.
    if (calculateBounds) RecalculateBounds();
    ++version_;
}

const std::vector<int>& Mesh::GetIndices(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNoIndices;
    return subMeshes_[static_cast<std::size_t>(subMesh)].indices;
}

MeshTopology Mesh::GetTopology(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return MeshTopology::Triangles;
    return subMeshes_[static_cast<std::size_t>(subMesh)].topology;
}

void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<std::size_t>(std::clamp(count, 0, 1024)));
    ++version_;
}

void Mesh::SetBounds(const Bounds& b) {
    bounds_ = b;
    ++version_;
}

void Mesh::RecalculateBounds() {
    // Every vertex counts, as a backend may draw any of them.
    if (vertices_.empty()) {
        bounds_ = Bounds{};
    } else {
        Vector3 lo = vertices_[0], hi = vertices_[0];
        for (const auto& v : vertices_) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    ++version_;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3{0.0f});
    auto face = [&](int a, int b, int c) {
        // Unnormalised: longer for larger faces, so they weigh more.
        Vector3 f = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product's length is twice the triangle's area: legs of 1 and 1 add a vector of
        // length 1, legs of 2 and 2 one of length 4.
        n[a] += f;
        n[b] += f;
        n[c] += f;
    };
    // Line and point sub-meshes have no faces and add nothing.
    for (const auto& sm : subMeshes_) {
        const auto& ix = sm.indices;
        if (sm.topology == MeshTopology::Triangles)
            for (std::size_t i = 0; i + 2 < ix.size(); i += 3) face(ix[i], ix[i + 1], ix[i + 2]);
        else if (sm.topology == MeshTopology::Quads)
            for (std::size_t i = 0; i + 3 < ix.size(); i += 4) {
                // The quad is split along its first-to-third diagonal, so those two corners gather
                // from both halves and the other two from one.
                face(ix[i], ix[i + 1], ix[i + 2]);
                face(ix[i], ix[i + 2], ix[i + 3]);
            }
    }
    for (auto& v : n) {
        float len = glm::length(v);
        // Vertices that no face uses, or whose faces cancel out, get a zero normal instead of a
        // division by almost nothing.
        v = len > 1e-12f ? v / len : Vector3{0.0f};
    }
    normals_ = std::move(n);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    subMeshes_.clear();
    bounds_ = Bounds{};
    ++version_;
}

}  // namespace Engine
