#pragma once
#include <string>
#include <string_view>

namespace Engine::Gl {

// A linked GL program. Sources are written once for both GLSL 3.30 core and GLSL ES 3.00: the
// version line (and the ES precision line) is put in front here, so the same text builds on the
// desktop and on phones.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False, with `error` set, when a stage does not compile or the program does not link.
    bool Build(std::string_view vertexBody, std::string_view fragmentBody, std::string& error);
    unsigned id() const { return program_; }
    int Uniform(const char* name) const;

    // The header the sources get: "#version 330 core" on the desktop, "#version 300 es" with a
    // default precision on GL ES.
    static std::string Header(bool es, bool fragment);
    // Whether the current context is GL ES.
    static bool ContextIsEs();

private:
    unsigned program_ = 0;
};

}  // namespace Engine::Gl
