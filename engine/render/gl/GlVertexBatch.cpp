/*
 * Collects coloured, textured triangles on the CPU and draws them in one call. Init sets up the
 * vertex array and must run before the first Flush; the Add methods append corners, and Flush
 * uploads them, draws them and empties the list. Flush binds no program, texture or uniforms, so
 * the caller must have set those, for instance with a program built from the two sources here.
 */
#include "engine/render/gl/GlVertexBatch.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace Engine::Gl {
namespace {

// There is no version line because GlShader::Build puts one in front. The locations match the
// pointers set in Init.
constexpr const char* kUnlitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The texture's red channel is coverage: glyph ink, or 1 in the white corner for fills.
constexpr const char* kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
}
)";

}  // namespace

const char* GlVertexBatch::VertexSource() { return kUnlitVertex; }
const char* GlVertexBatch::FragmentSource() { return kUnlitFragment; }

GlVertexBatch::~GlVertexBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlVertexBatch::Init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
}

void GlVertexBatch::AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void GlVertexBatch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    // The corners go round the quad, and both triangles share the diagonal from a to c.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void GlVertexBatch::Flush() {
    if (vertices_.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex));
    // Asking for new storage first lets the driver keep the old contents for draws still running
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    // The vector keeps its capacity, so later batches up to this size need no allocation.
    vertices_.clear();
}

}  // namespace Engine::Gl
