#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Mesh;
}

namespace Engine::Gl {

// What one drawn copy of a mesh needs besides the mesh: where it is, its colour and its surface
// waves. Instances are read from one buffer, attributes 3 to 6 (the model matrix's columns), 7
// (the colour) and 8 (the waves).
struct MeshInstance {
    Matrix4 model{1.0f};
    Color color = Color::White();
    // Height (metres, 0: none), wave number (radians a metre) and speed (radians a second) of
    // the waves that move the copy's vertices up and down.
    Vector4 wave{0.0f};
};

// The GPU copies of meshes: one vertex buffer (position, normal, colour) and one index range per
// sub-mesh, uploaded again when the mesh's version changes and dropped once the mesh is gone.
// Every copy's vertex array also reads the instance attributes from the instance buffer.
class GlMeshCache {
public:
    struct Range {
        unsigned mode = 0;
        int first = 0;  // index into the index buffer
        int count = 0;
        bool faces = false;  // triangles (quads become two each): the ones that have a back
    };
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = ~0ull;
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<Range> ranges;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The buffer of MeshInstance values that vertex arrays made from now on read.
    void SetInstanceBuffer(unsigned buffer) { instanceBuffer_ = buffer; }
    // The mesh's GPU copy, uploaded first when it is new or changed; null for no mesh.
    const Entry* Prepare(const std::shared_ptr<Mesh>& mesh);
    // Binds the copy's vertex array and draws `count` instances of one sub-mesh, taken from the
    // instance buffer from instance `first` on. Returns the draw calls made (0 or 1).
    int Draw(const Entry& e, int subMesh, std::size_t first, int count) const;
    // Frees the copies of meshes that no longer exist.
    void Collect();
    std::size_t size() const { return entries_.size(); }

private:
    void Upload(const Mesh& mesh, Entry& e);
    static void Free(Entry& e);

    std::unordered_map<const Mesh*, Entry> entries_;
    unsigned instanceBuffer_ = 0;
    std::vector<unsigned> indices_;  // kept between uploads
};

}  // namespace Engine::Gl
