/*
 * Builds the renderer's programs in real contexts, one desktop and one ES, and checks the header
 * put before their sources and the error a bad source gives. `ContextScope` supplies the context,
 * which has to outlive the GL objects made in it.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlShader.h"

namespace Engine::Gl::Testing {
namespace {

// A hidden window with a context of the given kind, for building the programs in it.
class ContextScope {
public:
    // Stops at the first step that fails and leaves the later members null, so callers must ask
    // `ok()`. SDL reads the attributes when it makes the window and context, so they are set
    // before both.
    ContextScope(int profile, int major, int minor) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        video = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
        window = SDL_CreateWindow("shaders", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
    }
    // Undoes only what succeeded, in reverse order.
    ~ContextScope() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return context != nullptr; }

private:
    bool video = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Only an ES fragment shader gets the precision line, since that language has no default precision
// for floats there.
TEST(GlShader, TheHeaderNamesTheLanguageOfTheContext) {
    EXPECT_EQ(GlShader::Header(false, false), "#version 330 core\n");
    EXPECT_EQ(GlShader::Header(false, true), "#version 330 core\n");
    EXPECT_EQ(GlShader::Header(true, false), "#version 300 es\n");
    EXPECT_EQ(GlShader::Header(true, true), "#version 300 es\nprecision mediump float;\n");
}

// The same sources build in a desktop core context and, with the header swapped, in GL ES 3.0
// (Mesa offers both), as a phone would need.
TEST(GlShader, EveryProgramBuildsForTheDesktopAndForGlEs) {
    struct Case {
        const char* name;
        int profile, major, minor;
        bool es;
    };
    for (Case c : {Case{"core 3.3", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
                   Case{"ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}}) {
        ContextScope scope(c.profile, c.major, c.minor);
        // Reports and goes on, so a missing context of one kind doesn't keep the other from being
        // tested.
        if (!scope.ok()) {
            ADD_FAILURE() << c.name << ": no context: " << SDL_GetError();
            continue;
        }
        EXPECT_EQ(GlShader::ContextIsEs(), c.es) << c.name;
        std::string error;
        {
            // The inner block destroys the renderer while its context still exists.
            GlRenderer renderer;
            EXPECT_TRUE(renderer.Init(error)) << c.name << ": " << error;
        }
        GlShader broken;
        // The vertex source is valid and the fragment source uses an undeclared name, so the error
        // must name the fragment stage.
        EXPECT_FALSE(broken.Build("void main() { gl_Position = vec4(0.0); }", "void main() { nothing; }", error));
        EXPECT_NE(error.find("fragment shader"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Engine::Gl::Testing
