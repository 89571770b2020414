/*
 * Keeps interleaved GPU copies of meshes and draws instances of their sub-meshes. Prepare finds
 * the entry by the mesh's address and calls Upload when the copy is missing or out of date; the
 * entry it returns is what Draw takes. Upload records the attribute layout in a vertex array, and
 * Draw moves the instance attributes to the wanted first instance before it draws. The instance
 * buffer must be set before the first upload, and a GL context must be current wherever copies are
 * made, drawn or freed.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/Mesh.h"

namespace Engine::Gl {
namespace {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
};

constexpr GLuint kModelAttribute = 3;  // 3..6, a column each
constexpr GLuint kColorAttribute = 7;
constexpr GLuint kWaveAttribute = 8;

// Points the bound vertex array's instance attributes at instance `first` of the bound buffer.
void PointInstances(std::size_t first) {
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // GL 3.3 has no draw call with a base instance, so a later start is made by moving the
    // attribute offsets: first = 2 reads from 2 * sizeof(MeshInstance) bytes on.
    const std::size_t base = first * sizeof(MeshInstance);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(MeshInstance, model) + c * sizeof(Vector4)));
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(kWaveAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, wave)));
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, e] : entries_) Free(e);
}

void GlMeshCache::Free(Entry& e) {
    if (e.ibo) glDeleteBuffers(1, &e.ibo);
    if (e.vbo) glDeleteBuffers(1, &e.vbo);
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    // With the names at zero, a second call deletes nothing and Upload knows to build a new vertex
    // array.
    e.ibo = e.vbo = e.vao = 0;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& e) {
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        // The vertex array remembers this binding, which is why Draw binds no index buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        // An attribute keeps the buffer that was bound when its pointer was set, so 0 to 2 go on
        // reading the vertex buffer.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint a = kModelAttribute; a <= kWaveAttribute; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        PointInstances(0);
        // glBufferData below fills whatever is bound, which must not be the instance buffer.
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    } else {
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    }
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& c = mesh.colors();
    std::vector<MeshVertex> vertices(v.size());
    // Positions set the vertex count; missing normals point up and missing colours are white. With
    // 4 positions and 2 colours, vertices 2 and 3 are white.
    for (std::size_t i = 0; i < v.size(); ++i)
        vertices[i] = {v[i], i < n.size() ? n[i] : Vector3{0, 1, 0}, i < c.size() ? c[i] : Color::White()};
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);

    indices_.clear();
    e.ranges.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& idx = mesh.GetIndices(s);
        Range r;
        r.first = static_cast<int>(indices_.size());
        switch (mesh.GetTopology(s)) {
            case MeshTopology::Triangles: r.mode = GL_TRIANGLES; break;
            case MeshTopology::Quads: r.mode = GL_TRIANGLES; break;
            case MeshTopology::Lines: r.mode = GL_LINES; break;
            case MeshTopology::LineStrip: r.mode = GL_LINE_STRIP; break;
            case MeshTopology::Points: r.mode = GL_POINTS; break;
        }
        r.faces = r.mode == GL_TRIANGLES;
        if (mesh.GetTopology(s) == MeshTopology::Quads) {
            // Corners 0 1 2 3 become triangles 0 1 2 and 0 2 3. An incomplete quad at the end is
            // dropped: 10 indices in give two quads, 12 indices out.
            for (std::size_t q = 0; q + 3 < idx.size(); q += 4)
                for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<unsigned>(idx[q + static_cast<std::size_t>(k)]));
        } else {
            for (int i : idx) indices_.push_back(static_cast<unsigned>(i));
        }
        r.count = static_cast<int>(indices_.size()) - r.first;
        e.ranges.push_back(r);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned)), indices_.data(),
                 mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    e.version = mesh.version();
}

const GlMeshCache::Entry* GlMeshCache::Prepare(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    Entry& e = entries_[mesh.get()];
    // Owners are compared, not addresses. A new entry's empty pointer differs from the mesh as
    // well, and the reset version forces an upload, into the entry's old buffers if it has them.
    if (e.mesh.owner_before(mesh) || mesh.owner_before(e.mesh)) {  // a new mesh at a freed mesh's address
        e.mesh = mesh;
        e.version = ~0ull;
    }
    if (e.version != mesh->version() || !e.vao) Upload(*mesh, e);
    // unordered_map does not move its elements when it grows, so the pointer holds until Collect
    // erases the entry.
    return &e;
}

int GlMeshCache::Draw(const Entry& e, int subMesh, std::size_t first, int count) const {
    if (subMesh < 0 || subMesh >= static_cast<int>(e.ranges.size()) || count <= 0) return 0;
    const Range& r = e.ranges[static_cast<std::size_t>(subMesh)];
    if (r.count == 0) return 0;
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    PointInstances(first);
    // The offset is in bytes: with r.first = 6 the indices start at byte 24.
    glDrawElementsInstanced(r.mode, r.count, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(r.first) * sizeof(unsigned)), count);
    return 1;
}

void GlMeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine::Gl
