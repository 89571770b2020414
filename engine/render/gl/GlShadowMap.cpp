#include "engine/render/gl/GlShadowMap.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/gl/WorldDrawer.h"

namespace Engine::Gl {

GlShadowMap::~GlShadowMap() { Free(); }

void GlShadowMap::Free() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    resolution_ = 0;
}

bool GlShadowMap::Ensure(int resolution) {
    if (texture_ && resolution_ == resolution) return true;
    Free();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Compared in the sampler, filtered: one look-up blends four texels' answers, so shadow
    // edges are soft rather than stepped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        Free();
        return false;
    }
    resolution_ = resolution;
    return true;
}

void GlShadowMap::Fit(const View& view, const Vector3& towardsLight, float distance) {
    // The sun's view: looking along -towardsLight; "up" any axis not along it.
    const Vector3 forward = -glm::normalize(towardsLight);
    const Vector3 up = std::fabs(forward.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    const Matrix4 lightView = glm::lookAtRH(Vector3{0.0f}, forward, up);

    // The corners of the camera's view from its near plane to `distance` in front, in the sun's
    // space: a box round them is what the map must hold.
    const Matrix4 toWorld = glm::inverse(view.viewProjection());
    Vector3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            Vector4 n = toWorld * Vector4{x, y, -1, 1}, f = toWorld * Vector4{x, y, 1, 1};
            const Vector3 nearPoint = Vector3(n) / n.w, farPoint = Vector3(f) / f.w;
            Vector3 d = farPoint - nearPoint;
            const float length = glm::length(d);
            const Vector3 end = length > distance ? nearPoint + d * (distance / length) : farPoint;
            for (const Vector3& p : {nearPoint, end}) {
                const Vector3 l = Vector3(lightView * Vector4(p, 1.0f));
                lo = glm::min(lo, l);
                hi = glm::max(hi, l);
            }
        }
    // Whole texels, so that the map does not shimmer as the camera moves.
    const float side = std::max(hi.x - lo.x, hi.y - lo.y);
    const float texel = side / static_cast<float>(std::max(resolution_, 1));
    texelSize_ = texel;
    if (texel > 0) {
        lo.x = std::floor(lo.x / texel) * texel;
        lo.y = std::floor(lo.y / texel) * texel;
    }
    // Camera space looks down -z: what is nearer the sun has the larger z.
    const Matrix4 projection = glm::orthoRH_NO(lo.x, lo.x + side, lo.y, lo.y + side, -(hi.z + kCasterReach), -lo.z);
    lightViewProjection_ = projection * lightView;
}

Matrix4 GlShadowMap::textureMatrix() const {
    const Matrix4 bias = glm::translate(Matrix4{1.0f}, Vector3{0.5f}) * glm::scale(Matrix4{1.0f}, Vector3{0.5f});
    return bias * lightViewProjection_;
}

}  // namespace Engine::Gl
