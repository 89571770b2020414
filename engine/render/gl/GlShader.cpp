/*
 * Compiles a vertex and a fragment body and links them into one program. Build asks which GLSL
 * dialect the context speaks, puts the matching header in front of each body and passes both to
 * Compile; a failure puts a message in error and deletes the objects made so far. A context must
 * be current for Build, Uniform and the destructor.
 */
#include "engine/render/gl/GlShader.h"

#include <epoxy/gl.h>

#include <vector>

namespace Engine::Gl {
namespace {

unsigned Compile(GLenum stage, const std::string& source, std::string& error) {
    const unsigned s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // Holds at least one zero byte, so log.data() is an empty string when GL has no message.
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(s, length, nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

std::string GlShader::Header(bool es, bool fragment) {
    if (!es) return "#version 330 core\n";
    // GLSL ES gives fragment shaders no default float precision, and the version line must come
    // first in the source.
    return fragment ? "#version 300 es\nprecision mediump float;\n" : "#version 300 es\n";
}

bool GlShader::ContextIsEs() { return !epoxy_is_desktop_gl(); }

bool GlShader::Build(std::string_view vertexBody, std::string_view fragmentBody, std::string& error) {
    const bool es = ContextIsEs();
    const unsigned vs = Compile(GL_VERTEX_SHADER, Header(es, false) + std::string(vertexBody), error);
    if (!vs) return false;
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, Header(es, true) + std::string(fragmentBody), error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    const unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders live on until the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(p, length, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(p);
        return false;
    }
    // Replaced only now, so a failed rebuild leaves the earlier program in use.
    if (program_) glDeleteProgram(program_);
    program_ = p;
    return true;
}

// Gives -1 when the program has no active uniform of that name. Locations must be looked up again
// after another Build.
int GlShader::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace Engine::Gl
