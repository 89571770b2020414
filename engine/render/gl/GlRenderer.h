#pragma once
#include <string>

#include "engine/render/gl/CanvasDrawer.h"
#include "engine/render/gl/WorldDrawer.h"

namespace Engine {
class World;
}

namespace Engine::Gl {

// Draws one frame of a world into the bound framebuffer: every enabled camera by depth (the
// first clears to its background colour), or a default view over the level when there is no
// camera, then every canvas on top.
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

private:
    WorldDrawer world_;
    CanvasDrawer canvases_;
    long frames_ = 0;
    bool toldDefaultView_ = false;
    int drawnMeshes_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Engine::Gl
