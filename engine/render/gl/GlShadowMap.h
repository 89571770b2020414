#pragma once
#include "engine/core/Math.h"

namespace Engine::Gl {

struct View;

// The sun's depth picture of what lies round the camera's view: a square depth texture drawn
// from the sun with an orthographic view, which the lit shader compares against to find what is
// in shadow.
class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Makes the texture `resolution` texels square (again only when that changes). False when
    // the context cannot make it.
    bool Ensure(int resolution);
    // Aims the sun's view at what `view` sees up to `distance` metres in front of it, with room
    // towards the sun for what throws a shadow into it. `towardsLight` points at the sun.
    void Fit(const View& view, const Vector3& towardsLight, float distance);

    unsigned framebuffer() const { return framebuffer_; }
    unsigned texture() const { return texture_; }
    int resolution() const { return resolution_; }
    // World to the sun's clip space, of the last Fit.
    const Matrix4& lightViewProjection() const { return lightViewProjection_; }
    // World to the texture's 0..1 coordinates and depth.
    Matrix4 textureMatrix() const;
    // The size of one texel on the ground, metres, of the last Fit.
    float texelSize() const { return texelSize_; }

    static constexpr float kCasterReach = 40.0f;  ///< metres towards the sun still drawn into the map

private:
    void Free();

    unsigned framebuffer_ = 0, texture_ = 0;
    int resolution_ = 0;
    Matrix4 lightViewProjection_{1.0f};
    float texelSize_ = 0;
};

}  // namespace Engine::Gl
