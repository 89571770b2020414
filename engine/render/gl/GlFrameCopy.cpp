/*
 * Copies a texture over the viewport with a small shader of its own. Init() builds the program and
 * the vertex array, and must succeed before Draw().
 */
#include "engine/render/gl/GlFrameCopy.h"

#include <epoxy/gl.h>

namespace Engine::Gl {
namespace {

// A triangle twice the viewport's size, made from the vertex's number: no buffer to keep.
constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
// Alpha is forced to 1, whatever the source texture holds.
constexpr const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uTexture, vUv).rgb, 1.0); }
)";

}  // namespace

GlFrameCopy::~GlFrameCopy() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlFrameCopy::Init(std::string& error) {
    if (!shader_.Build(kVertex, kFragment, error)) return false;
    textureUniform_ = shader_.Uniform("uTexture");
    // Repeated calls reuse the vertex array instead of leaking it.
    if (!vao_) glGenVertexArrays(1, &vao_);
    return true;
}

void GlFrameCopy::Draw(unsigned texture) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glUseProgram(shader_.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(textureUniform_, 0);
    // Core profiles refuse to draw without a bound vertex array, even one with no attributes.
    glBindVertexArray(vao_);
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3).
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace Engine::Gl
