#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlVertexBatch.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/WorldDrawer.h"

namespace Engine {
class Graphic;
class Image;
class Text;
class UiSystem;
}

namespace Engine::Gl {

// Draws every canvas of a world over the drawn world, in the interface's draw order: images
// (simple, sliced, tiled and filled) as fills of their colour, texts from the glyph atlas.
// Overlay canvases are in screen pixels; camera and world canvases go through the world's view.
// Mask rectangles become scissor boxes.
class CanvasDrawer {
public:
    bool Init(std::string& error);
    // `world` is the view the world was drawn with, or none.
    void Draw(UiSystem& ui, int width, int height, const View* world);

    GlyphAtlas& atlas() { return atlas_; }
    int drawnGraphics() const { return drawnGraphics_; }
    int drawCalls() const { return drawCalls_; }

    // The filled part of a rectangle as a triangle fan round its first point (filled images):
    // horizontal and vertical fills shrink the rectangle, radial fills sweep from their origin.
    static std::vector<Vector2> FillPolygon(const Rect& r, const Image& image);

private:
    struct Target {
        bool overlay = true;
        bool clipped = false;
        int scissor[4] = {0, 0, 0, 0};
        bool operator==(const Target&) const = default;
    };
    void Switch(const Target& t);
    void Flush();
    // `tint`, when given, replaces the graphic's colour (an outline's copies).
    void AddImage(const Image& image, const Matrix4& model, const Color* tint = nullptr);
    void AddText(const Text& text, const Matrix4& model, float pixelsPerUnit, const Color* tint = nullptr);
    Vector2 ToPixels(const Vector3& world, bool overlay) const;

    GlShader shader_;
    int viewProjection_ = -1, texture_ = -1;
    GlVertexBatch batch_;
    GlyphAtlas atlas_;
    Target current_;
    bool started_ = false;
    int width_ = 1, height_ = 1;
    const View* world_ = nullptr;
    int drawnGraphics_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Engine::Gl
