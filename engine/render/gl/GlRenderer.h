#pragma once
#include <string>

#include "engine/render/gl/CanvasDrawer.h"
#include "engine/render/gl/GlFrameCopy.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/gl/WorldDrawer.h"

namespace Engine {
class World;
}

namespace Engine::Gl {

// Draws one frame of a world into the bound framebuffer: every enabled camera by depth (the
// first clears to its background colour), or a default view over the level when there is no
// camera, then every canvas on top.
//
// The current quality level (QualitySettings) is read every frame: whether the sun casts
// shadows, the world's resolution (a reduced one is drawn offscreen and stretched over the
// frame by a shader pass) and its samples a pixel (drawn offscreen, resolved and drawn over the
// frame the same way). The interface is always drawn at the frame's own resolution.
class GlRenderer {
public:
    // Needs a current GL 3.3 core (or GL ES 3.0) context. False, with `error`, when the
    // programs do not build.
    bool Init(std::string& error);
    void Draw(World& world, int width, int height);

    // Where the world is seen from when no camera draws it: above and behind the quay,
    // looking out over the piers to sea.
    static View DefaultView(float aspect);

    int drawnMeshes() const { return drawnMeshes_; }
    int drawnGraphics() const { return canvases_.drawnGraphics(); }
    // Of the last frame, every camera's and the interface's.
    int drawCalls() const { return drawCalls_; }
    CanvasDrawer& canvases() { return canvases_; }
    WorldDrawer& world() { return world_; }
    // The world's resolution and samples a pixel in the last frame (0: one).
    int sceneWidth() const { return sceneWidth_; }
    int sceneHeight() const { return sceneHeight_; }
    int sceneSamples() const { return sceneSamples_; }
    // Whether the last frame drew the sun's shadows.
    bool drewShadows() const { return drewShadows_; }

private:
    void DrawWorld(World& world, int width, int height);

    WorldDrawer world_;
    CanvasDrawer canvases_;
    GlRenderTarget scene_, resolved_;
    GlFrameCopy copy_;
    int maxSamples_ = 0;
    bool toldSamples_ = false;
    int sceneWidth_ = 0, sceneHeight_ = 0, sceneSamples_ = 0;
    bool drewShadows_ = false;
    View shown_;
    long frames_ = 0;
    bool toldDefaultView_ = false;
    int drawnMeshes_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Engine::Gl
