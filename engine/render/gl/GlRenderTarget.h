#pragma once

namespace Engine::Gl {

// An offscreen framebuffer: an RGBA8 colour buffer and a depth-stencil buffer of one size and
// sample count, made again only when either changes. With one sample a pixel the colour is a
// texture that a later pass can read (filtered linearly); with several it is a multisample
// buffer, to be resolved into a one-sample target.
class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Makes the buffers `width` × `height` pixels with `samples` samples a pixel (0: one), and a
    // depth buffer unless `depth` is false. Returns false when the context cannot make such a
    // framebuffer (too many samples); the target then has no buffers.
    bool Ensure(int width, int height, int samples = 0, bool depth = true);
    unsigned framebuffer() const { return framebuffer_; }
    unsigned texture() const { return texture_; }  ///< the colour texture; 0 with several samples
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    // Frees the buffers (needs the context they were made in).
    void Free();

private:
    unsigned framebuffer_ = 0, colour_ = 0, texture_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool hasDepth_ = false;
};

}  // namespace Engine::Gl
