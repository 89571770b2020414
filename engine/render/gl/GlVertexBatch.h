#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Gl {

// One vertex of the unlit batch: position, texture coordinate into the glyph atlas (its white
// corner for plain fills) and colour.
struct BatchVertex {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
    Color color = Color::White();
};

// Triangles gathered on the CPU and drawn in one call: lines, sprites, particles and every
// interface graphic. The buffer streams (orphaned each draw), as its contents change every
// frame.
class GlVertexBatch {
public:
    GlVertexBatch() = default;
    ~GlVertexBatch();
    GlVertexBatch(const GlVertexBatch&) = delete;
    GlVertexBatch& operator=(const GlVertexBatch&) = delete;

    // The unlit program that draws the batch's vertices (GlShader adds the version line).
    static const char* VertexSource();
    static const char* FragmentSource();

    void Init();
    bool empty() const { return vertices_.empty(); }
    std::size_t vertexCount() const { return vertices_.size(); }

    void AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    // a, b, c, d in order round the quad.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
    // Draws what was gathered with the bound program and texture, then empties.
    void Flush();

private:
    std::vector<BatchVertex> vertices_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
};

}  // namespace Engine::Gl
