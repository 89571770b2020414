#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Engine::Gl {

// The GPU copies of meshes: one vertex buffer (position, normal, colour) and one index range per
// sub-mesh, uploaded again when the mesh's version changes and dropped once the mesh is gone.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds the mesh's vertex array and draws one sub-mesh (quads as two triangles each).
    void Draw(const std::shared_ptr<Mesh>& mesh, int subMesh);
    // Frees the copies of meshes that no longer exist.
    void Collect();
    std::size_t size() const { return entries_.size(); }

private:
    struct Range {
        unsigned mode = 0;
        int first = 0;  // index into the index buffer
        int count = 0;
    };
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = ~0ull;
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<Range> ranges;
    };
    void Upload(const Mesh& mesh, Entry& e);
    static void Free(Entry& e);

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace Engine::Gl
