#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppWindow.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/SdlEventTranslator.h"

struct SDL_Window;

namespace Engine {
class World;
class InputSystem;
}

namespace Engine::Gl {

// The game's window: an SDL2 window with an OpenGL 3.3 core context (GL ES 3.0 where that is
// what the platform has). Each frame is drawn into an offscreen framebuffer of the drawable's
// size, copied to the window and kept, so that a screenshot is exactly the last frame shown
// (unless frames are not to be kept: then it is drawn into the window itself).
// Its events reach the world's input system at the start of every frame.
class GlWindow final : public AppWindow {
public:
    static constexpr int kDefaultWidth = 720;   ///< window coordinates, portrait like a phone (720 × 1280)
    static constexpr int kDefaultHeight = 1280;

    GlWindow();
    ~GlWindow() override;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // The factory the game hands to the application.
    static std::unique_ptr<AppWindow> Create();

    bool Open(World& world, std::string& error) override;
    void Present(World& world) override;
    // Kept frames are drawn offscreen and copied to the window; others straight into it.
    void KeepFrames(bool keep) override { keepFrames_ = keep; }
    bool SaveScreenshot(const std::string& path, std::string& error) override;

    // The last frame, top row first, 4 bytes a pixel; empty before the first frame, and when
    // frames are not kept.
    std::vector<unsigned char> ReadPixels(int& width, int& height) const;
    int drawableWidth() const { return width_; }
    int drawableHeight() const { return height_; }
    SDL_Window* sdlWindow() const { return window_; }
    GlRenderer& renderer() { return *renderer_; }

private:
    void Pump(InputSystem& input);
    void UpdateSizes();
    void ResizeFramebuffer();
    void Close();

    World* world_ = nullptr;
    int sourceId_ = 0;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    SdlEventTranslator translator_;
    std::vector<PlatformEvent> pending_;
    std::unique_ptr<GlRenderer> renderer_;  // made with the context, freed before it
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;             ///< drawable pixels
    int bufferWidth_ = 0, bufferHeight_ = 0; ///< of the offscreen framebuffer
    bool drawn_ = false;
    bool keepFrames_ = true;
};

}  // namespace Engine::Gl
