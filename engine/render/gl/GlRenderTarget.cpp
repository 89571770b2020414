/*
 * Builds an offscreen framebuffer and keeps it while the requested size, sample count and depth
 * choice stay the same. Ensure frees the old objects, attaches a multisample renderbuffer or a
 * texture for colour, adds depth if asked, and stores the new description only once GL reports the
 * framebuffer complete. Free sets the names and sizes back to zero, so a failed Ensure leaves an
 * empty target.
 */
#include "engine/render/gl/GlRenderTarget.h"

#include <epoxy/gl.h>

namespace Engine::Gl {

GlRenderTarget::~GlRenderTarget() { Free(); }

void GlRenderTarget::Free() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = texture_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
    hasDepth_ = false;
}

bool GlRenderTarget::Ensure(int width, int height, int samples, bool depth) {
    if (framebuffer_ && width_ == width && height_ == height && samples_ == samples && hasDepth_ == depth) return true;
    Free();
    GLint previous = 0;
    // GlRenderer::Draw goes on drawing into the bound framebuffer when this fails, so the binding
    // is put back before either return below.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples > 0) {
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    } else {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    if (depth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        // With samples = 0 this makes ordinary one-sample storage, so depth goes with either kind
        // of colour buffer; GL wants the attachments' sample counts to agree.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete) {
        // No size has been stored yet, so the next call with the same arguments tries again.
        Free();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    hasDepth_ = depth;
    return true;
}

}  // namespace Engine::Gl
