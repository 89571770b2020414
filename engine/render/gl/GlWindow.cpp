/*
 * Opens an SDL window with a GL context, feeds its events to the world's input system and shows
 * frames in it. Open builds SDL video, window, context and renderer in that order, then registers
 * Pump as an input source; Close takes them down in reverse and also serves failed opens and the
 * destructor. Pump and Open both go through UpdateSizes, so the event translator and the screen
 * record share one idea of the drawable's size. Present draws at that size, offscreen or directly,
 * and drawn_ tells ReadPixels whether the offscreen buffer holds the last frame shown.
 */
#include "engine/render/gl/GlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/PngFile.h"

namespace Engine::Gl {

GlWindow::GlWindow() = default;

GlWindow::~GlWindow() { Close(); }

std::unique_ptr<AppWindow> GlWindow::Create() { return std::make_unique<GlWindow>(); }

bool GlWindow::Open(World& world, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    // Recorded at once, so that Close balances the initialisation on every later failure.
    videoStarted_ = true;

    // Portrait like a phone, shrunk to fit the display.
    int w = kDefaultWidth, h = kDefaultHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // A usable area of 1920 × 1040 gives min(1, 2.67, 0.8125), so 720 × 1280 becomes 585 ×
        // 1040; the 1 keeps large displays from enlarging the window.
        const float fit = std::min({1.0f, static_cast<float>(usable.w) / w, static_cast<float>(usable.h) / h});
        w = std::max(1, static_cast<int>(w * fit));
        h = std::max(1, static_cast<int>(h * fit));
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    struct Attempt {
        int profile, major, minor;
    };
    // SDL reads these attributes when it creates the window, so each attempt sets them first and
    // makes a window of its own.
    for (Attempt a : {Attempt{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}, Attempt{SDL_GL_CONTEXT_PROFILE_ES, 3, 0}}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("Kelporia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window_) continue;
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // The SDL message is taken before Close, whose own SDL calls could replace it.
    if (!window_ || !context_) {
        error = std::string("no OpenGL 3.3 or GL ES 3.0 context: ") + SDL_GetError();
        Close();
        return false;
    }
#if defined(__GLIBC__)
    // Software GL frees its per-frame working memory at the end of each frame and takes it
    // again at the next. With glibc's default trimming that memory goes back to the system and
    // every page of it faults in anew, which doubled the time of handing a frame to Mesa; freed
    // memory is kept instead.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    // Shifting by 20 counts in MiB: blocks under 16 MiB come from the heap, whose top is given
    // back only beyond 256 MiB free. These settings hold for the whole process.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
    // The application paces the frames itself; waiting for the display as well would halve
    // the rate whenever a frame misses it.
    SDL_GL_SetSwapInterval(0);
    // Needs the context made above, which SDL has left current on this thread.
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->Init(error)) {
        Close();
        return false;
    }
    Debug::Log("Window opened: {} on {}.", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // Set before UpdateSizes, which fills in the screen record only when it has a world.
    world_ = &world;
    UpdateSizes();
    auto& screen = world.service<RenderRegistry>().screen();
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) screen.dpi = dpi;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) screen.refreshRate = mode.refresh_rate;
    // The callback captures this, so Close has to remove the source before the window object goes.
    sourceId_ = world.service<InputSystem>().AddSource([this](InputSystem& input) { Pump(input); });
    return true;
}

// Asks for both sizes because on high-density displays one window coordinate spans several
// drawable pixels. The drawable is held to at least 1 × 1, as GL treats an attachment of zero
// width or height as incomplete.
void GlWindow::UpdateSizes() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    width_ = std::max(1, width_);
    height_ = std::max(1, height_);
    translator_.SetSizes(ww, wh, width_, height_);
    if (world_) {
        auto& screen = world_->service<RenderRegistry>().screen();
        screen.width = width_;
        screen.height = height_;
        // The area follows the drawable until safeAreaSet marks it as given from elsewhere.
        if (!screen.safeAreaSet) screen.safeArea = Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    }
}

void GlWindow::Pump(InputSystem& input) {
    SDL_Event e;
    pending_.clear();
    while (SDL_PollEvent(&e)) translator_.Translate(e, pending_);
    // The queue is drained first, so several resizes in one batch cost one update, and the screen
    // record is current before the first event is pushed.
    if (translator_.TakeResized()) UpdateSizes();
    for (const PlatformEvent& p : pending_) input.Push(p);
}

void GlWindow::ResizeFramebuffer() {
    // Storage is allocated again only when the drawable's size has changed; the GL names are made
    // once and reused.
    if (framebuffer_ && bufferWidth_ == width_ && bufferHeight_ == height_) return;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bufferWidth_ = width_;
    bufferHeight_ = height_;
    // New storage has undefined contents, so there is nothing to read back until the next kept
    // frame.
    drawn_ = false;
}

void GlWindow::Present(World& world) {
    if (!window_ || !renderer_) return;
    if (!keepFrames_) {
        // Copying the frame to the window costs software GL a pass over every pixel.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        renderer_->Draw(world, width_, height_);
        SDL_GL_SwapWindow(window_);
        // This frame bypassed the offscreen buffer, which may still hold an older one; ReadPixels
        // must not return that.
        drawn_ = false;
        return;
    }
    ResizeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    renderer_->Draw(world, bufferWidth_, bufferHeight_);
    // Both targets are bound explicitly, so the copy does not depend on what Draw leaves bound.
    // ResizeFramebuffer has matched the sizes, so the blit maps pixels one to one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, bufferWidth_, bufferHeight_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
    drawn_ = true;
}

std::vector<unsigned char> GlWindow::ReadPixels(int& width, int& height) const {
    width = height = 0;
    if (!window_ || !drawn_) return {};
    // The buffer's size, not the drawable's: a resize may have arrived since the frame was drawn.
    width = bufferWidth_;
    height = bufferHeight_;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows run bottom-up; pictures top-down. The frame is opaque whatever its alphas.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> flipped(pixels.size());
    // With a height of 3, picture rows 0, 1, 2 come from GL rows 2, 1, 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + static_cast<std::size_t>(y) * row,
                    pixels.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return flipped;
}

bool GlWindow::SaveScreenshot(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    const auto pixels = ReadPixels(w, h);
    // ReadPixels returns nothing in either case, so keepFrames_ picks the message.
    if (pixels.empty()) {
        error = keepFrames_ ? "no frame was drawn" : "frames are not kept";
        return false;
    }
    return PngFile::Write(path, w, h, pixels, error);
}

// Can be called repeatedly and on a half-opened window, as each handle is tested and then cleared.
// The world must still exist while a source is registered. GL objects go before the context, the
// context before its window, and SDL video last.
void GlWindow::Close() {
    if (world_ && sourceId_) world_->service<InputSystem>().RemoveSource(sourceId_);
    sourceId_ = 0;
    world_ = nullptr;
    if (context_) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (colour_) glDeleteRenderbuffers(1, &colour_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
        framebuffer_ = colour_ = depth_ = 0;
        renderer_.reset();  // frees its GL objects while the context lives
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

}  // namespace Engine::Gl
