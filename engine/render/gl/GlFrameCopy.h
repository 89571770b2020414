#pragma once
#include <string>

#include "engine/render/gl/GlShader.h"

namespace Engine::Gl {

// Draws a texture over the whole of the bound framebuffer's viewport with one triangle, filtered
// linearly: the world drawn at a reduced scale stretched over the frame. A shader pass, which
// software GL spreads over its threads, where a framebuffer blit between formats runs far slower.
class GlFrameCopy {
public:
    GlFrameCopy() = default;
    ~GlFrameCopy();
    GlFrameCopy(const GlFrameCopy&) = delete;
    GlFrameCopy& operator=(const GlFrameCopy&) = delete;

    // False, with `error` set, when the program does not build.
    bool Init(std::string& error);
    void Draw(unsigned texture);

private:
    GlShader shader_;
    int textureUniform_ = -1;
    unsigned vao_ = 0;
};

}  // namespace Engine::Gl
