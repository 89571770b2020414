/*
 * Turns the interface's graphics into batched triangles and draws them with one shader and one
 * atlas texture. Draw() walks the graphics in order, works out a target for each (overlay or world
 * projection, plus a scissor box) and hands it to Switch(), which flushes the batch when the
 * target changes. AddImage() and AddText() then queue vertices already transformed by the model
 * matrix, so graphics with equal targets share a draw call. Init() must succeed before the first
 * Draw(), and both need a current GL context.
 */
#include "engine/render/gl/CanvasDrawer.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Gl {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from `c` along `d` leaves the unit square.
Vector2 ExitUnitSquare(Vector2 c, Vector2 d) {
    // Each axis the ray moves along gives a distance to the side it heads for, and the nearest
    // side wins; near-zero components are skipped because they would divide by almost nothing.
    // From (0.5, 0.5) along (0, -1), t is 0.5 and the exit is (0.5, 0).
    float t = 1e9f;
    if (d.x > 1e-7f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-7f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-7f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-7f) t = std::min(t, -c.y / d.y);
    return c + d * t;
}

// Positive angles turn counter-clockwise with y pointing up.
Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

std::vector<Vector2> CanvasDrawer::FillPolygon(const Rect& r, const Image& image) {
    const float amount = image.fillAmount();
    std::vector<Vector2> unit;  // in the rectangle's 0..1 square
    // An empty polygon makes the caller's fan loop add no triangles.
    if (amount <= 0.0f) return {};
    const int origin = image.fillOrigin();
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal: {
            const bool fromRight = origin == static_cast<int>(Image::OriginHorizontal::Right);
            // Filling 0.25 from the right covers 0.75 to 1; from the left it covers 0 to 0.25.
            const float a = fromRight ? 1 - amount : 0, b = fromRight ? 1 : amount;
            unit = {{a, 0}, {a, 1}, {b, 1}, {b, 0}};
            break;
        }
        case Image::FillMethod::Vertical: {
            const bool fromTop = origin == static_cast<int>(Image::OriginVertical::Top);
            const float a = fromTop ? 1 - amount : 0, b = fromTop ? 1 : amount;
            unit = {{0, a}, {0, b}, {1, b}, {1, a}};
            break;
        }
        default: {
            // Centre, the direction the sweep starts in, and how far it goes.
            Vector2 centre{0.5f, 0.5f}, start{0, -1};
            float sweep = 2.0f * kPi;
            // Wraps any origin into 0..3 so that it can index the tables below. The second modulo
            // is needed because -1 % 4 is -1 in C++; here it becomes 3.
            const int o = ((origin % 4) + 4) % 4;
            const float turn = image.fillClockwise() ? -1.0f : 1.0f;  // clockwise is a negative angle
            if (image.fillMethod() == Image::FillMethod::Radial360) {
                static const Vector2 dirs[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // bottom, right, top, left
                start = dirs[o];
            } else if (image.fillMethod() == Image::FillMethod::Radial180) {
                static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
                centre = edges[o];
                const Vector2 inward = glm::normalize(Vector2{0.5f, 0.5f} - centre);
                // Starting a quarter turn before the inward direction centres the half-turn sweep
                // on it. For the bottom edge filled clockwise, inward is (0, 1) and the start is
                // (-1, 0), so the fill grows from the left over the top to the right.
                start = Rotate(inward, -turn * 0.5f * kPi);
                sweep = kPi;
            } else {
                static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, ...
                centre = corners[o];
                const Vector2 diagonal = glm::normalize(Vector2{0.5f, 0.5f} - centre);
                // The same idea with an eighth of a turn: the sweep runs from one side of the
                // corner to the other. Clockwise from the bottom-left it starts up the left side
                // and ends along the bottom.
                start = Rotate(diagonal, -turn * 0.25f * kPi);
                sweep = 0.5f * kPi;
            }
            // The swept edge runs straight between the start, the corners passed and the end,
            // so those points make the fan exact.
            const float total = sweep * amount;
            // Each entry pairs the angle swept so far with the outline point reached there.
            std::vector<std::pair<float, Vector2>> points{{0.0f, ExitUnitSquare(centre, start)}};
            for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
                const Vector2 d = corner - centre;
                // In the quarter-turn fill one corner is the centre itself and has no direction.
                if (glm::length(d) < 1e-6f) continue;
                // The cross and dot products give the signed angle from the start to the corner;
                // multiplying by the turn makes progress positive in the fill's direction, and
                // negative results wrap by a full circle.
                float progress = turn * std::atan2(start.x * d.y - start.y * d.x, glm::dot(start, d));
                if (progress < 0) progress += 2 * kPi;
                // Corners at either end of the sweep are dropped, since the start and end points
                // already stand there. A half-filled Radial360 going clockwise from the bottom
                // passes the bottom-left at pi/4 and the top-left at 3pi/4, giving centre, (0.5,
                // 0), (0, 0), (0, 1), (0.5, 1).
                if (progress > 1e-5f && progress < total - 1e-5f) points.push_back({progress, corner});
            }
            points.push_back({total, ExitUnitSquare(centre, Rotate(start, turn * total))});
            // The corners were visited in a fixed order, not in sweep order, and a fan over
            // unsorted points would overlap itself.
            std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            unit.push_back(centre);
            for (const auto& p : points) unit.push_back(p.second);
            break;
        }
    }
    std::vector<Vector2> out;
    out.reserve(unit.size());
    for (const Vector2& u : unit) out.push_back({r.x + u.x * r.width, r.y + u.y * r.height});
    return out;
}

bool CanvasDrawer::Init(std::string& error) {
    if (!shader_.Build(GlVertexBatch::VertexSource(), GlVertexBatch::FragmentSource(), error)) return false;
    viewProjection_ = shader_.Uniform("uViewProjection");
    texture_ = shader_.Uniform("uTexture");
    batch_.Init();
    atlas_.Init();
    return true;
}

Vector2 CanvasDrawer::ToPixels(const Vector3& world, bool overlay) const {
    // Overlay canvases already live in pixels, so their positions pass through.
    if (overlay || !world_) return {world.x, world.y};
    const Vector4 clip = world_->viewProjection() * Vector4(world, 1.0f);
    // Keeps the perspective divide finite for points in the camera's plane.
    const float w = std::fabs(clip.w) < 1e-7f ? 1e-7f : clip.w;
    return {(clip.x / w + 1) * 0.5f * static_cast<float>(width_), (clip.y / w + 1) * 0.5f * static_cast<float>(height_)};
}

void CanvasDrawer::Flush() {
    if (batch_.empty()) return;
    // The queued quads sample the atlas, so its upload has to come before the draw.
    atlas_.Upload();
    // The projection is chosen from current_, the target the queued vertices were added under. The
    // wide depth range keeps overlay elements with a z offset from being clipped away.
    const Matrix4 vp = current_.overlay || !world_
                           ? glm::orthoRH_NO(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_), -1e6f, 1e6f)
                           : world_->viewProjection();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(vp));
    if (current_.clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(current_.scissor[0], current_.scissor[1], current_.scissor[2], current_.scissor[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    batch_.Flush();
    ++drawCalls_;
}

void CanvasDrawer::Switch(const Target& t) {
    // The started_ test makes the first graphic of a frame set its target even if it equals the
    // one left from the previous frame.
    if (started_ && t == current_) return;
    // Must run before current_ changes, because Flush() reads the projection and scissor box of
    // the queued vertices from it.
    Flush();
    current_ = t;
    started_ = true;
}

void CanvasDrawer::AddImage(const Image& image, const Matrix4& model, const Color* tint) {
    Color c = image.drawColor();
    if (const auto& sprite = image.sprite()) c = c * sprite->color();
    // A tint replaces the sprite's colour as well as the graphic's own.
    if (tint) c = *tint;
    if (c.a <= 0.0f) return;
    const Rect r = image.DrawingRect();
    if (r.width <= 0 || r.height <= 0) return;
    if (image.type() == Image::Type::Sliced && !image.fillCenter()) return;  // sprites have no borders: no frame
    // All corners share one atlas coordinate, so images can sit in the same batch as glyphs.
    const Vector2 uv = atlas_.whiteUv();
    auto at = [&](Vector2 p) { return BatchVertex{Vector3(model * Vector4(p, 0.0f, 1.0f)), uv, c}; };
    if (image.type() == Image::Type::Filled) {
        const auto poly = FillPolygon(r, image);
        // A fan of n points gives n - 2 triangles. Comparing i + 1 with the size avoids
        // subtracting from an unsigned zero when the polygon is empty.
        for (std::size_t i = 1; i + 1 < poly.size(); ++i) batch_.AddTriangle(at(poly[0]), at(poly[i]), at(poly[i + 1]));
        return;
    }
    batch_.AddQuad(at({r.xMin(), r.yMin()}), at({r.xMin(), r.yMax()}), at({r.xMax(), r.yMax()}), at({r.xMax(), r.yMin()}));
}

void CanvasDrawer::AddText(const Text& text, const Matrix4& model, float pixelsPerUnit, const Color* tint) {
    const Color c = tint ? *tint : text.drawColor();
    if (c.a <= 0.0f || text.text().empty()) return;
    const auto& font = text.font();
    if (!font) return;
    const TextLayout& layout = text.layout();
    // Font size 20 at 1.5 pixels per unit asks for 30-pixel glyphs. This selects the raster only;
    // the quads take their size from the layout.
    const int pixels = static_cast<int>(std::lround(text.fontSize() * pixelsPerUnit));
    for (const TextGlyph& g : layout.glyphs) {
        Vector2 uvMin, uvMax;
        // A glyph the atlas cannot supply is left out without moving the others, whose positions
        // come from the layout.
        if (!atlas_.Find(*font, g.glyphIndex, pixels, uvMin, uvMax)) continue;
        auto at = [&](float x, float y, float u, float v) {
            return BatchVertex{Vector3(model * Vector4(x, y, 0.0f, 1.0f)), {u, v}, c};
        };
        batch_.AddQuad(at(g.min.x, g.min.y, uvMin.x, uvMin.y), at(g.min.x, g.max.y, uvMin.x, uvMax.y),
                       at(g.max.x, g.max.y, uvMax.x, uvMax.y), at(g.max.x, g.min.y, uvMax.x, uvMin.y));
    }
}

void CanvasDrawer::Draw(UiSystem& ui, int width, int height, const View* world) {
    // At least one pixel, since the orthographic projection divides by both sizes.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    world_ = world;
    drawnGraphics_ = 0;
    drawCalls_ = 0;
    started_ = false;
    atlas_.BeginFrame();
    // Draw order alone decides what covers what, so depth is neither tested nor written.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(shader_.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_.texture());
    glUniform1i(texture_, 0);

    for (Graphic* g : ui.GraphicsInDrawOrder()) {
        if (const auto* mask = g->gameObject().GetComponent<Mask>(); mask && mask->enabled() && !mask->showMaskGraphic())
            continue;
        Canvas* canvas = g->canvas();
        if (!canvas) continue;
        const Canvas& root = canvas->rootCanvas();
        // A camera canvas with no camera assigned is drawn as an overlay.
        const bool overlay = root.renderMode() == RenderMode::ScreenSpaceOverlay ||
                             (root.renderMode() == RenderMode::ScreenSpaceCamera && !root.worldCamera());
        if (!overlay && !world_) continue;  // no view to see a world canvas through

        Target target;
        target.overlay = overlay;
        Rect clip;
        if (g->GetClipRect(clip)) {
            // The clip rectangle is taken through the root canvas's matrix, not the graphic's. A
            // scissor box cannot rotate, so a turned canvas clips to the box around its four
            // projected corners.
            const Matrix4& rootModel = root.transform().localToWorldMatrix();
            Vector2 lo{1e9f}, hi{-1e9f};
            for (Vector2 corner : {clip.min(), Vector2{clip.xMin(), clip.yMax()}, clip.max(), Vector2{clip.xMax(), clip.yMin()}}) {
                const Vector2 p = ToPixels(Vector3(rootModel * Vector4(corner, 0.0f, 1.0f)), overlay);
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            target.clipped = true;
            // Rounding goes outwards so that partly covered pixels stay visible: 10.4 to 20.2
            // starts at 10 and is 11 wide.
            target.scissor[0] = static_cast<int>(std::floor(lo.x));
            target.scissor[1] = static_cast<int>(std::floor(lo.y));
            target.scissor[2] = std::max(0, static_cast<int>(std::ceil(hi.x)) - target.scissor[0]);
            target.scissor[3] = std::max(0, static_cast<int>(std::ceil(hi.y)) - target.scissor[1]);
        }
        // Has to come before any vertices are added, or they would be drawn with the previous
        // graphic's target.
        Switch(target);

        const Matrix4& model = g->transform().localToWorldMatrix();
        const auto* image = dynamic_cast<const Image*>(g);
        const auto* text = image ? nullptr : dynamic_cast<const Text*>(g);
        // Screen pixels per unit of the text's own space, for the glyphs' raster size.
        float pixelsPerUnit = 1;
        if (text) {
            // Measures how long one unit of the text's y axis is on screen, taken at the text's
            // origin; an overlay text scaled by 2 gives 2.
            const Vector2 a = ToPixels(Vector3(model * Vector4(0, 0, 0, 1)), overlay);
            const Vector2 b = ToPixels(Vector3(model * Vector4(0, 1, 0, 1)), overlay);
            pixelsPerUnit = glm::length(b - a);
        }
        // The four outline copies are queued first so that the graphic itself lands on top of
        // them.
        if (const auto* outline = g->gameObject().GetComponent<Outline>(); outline && outline->isActiveAndEnabled()) {
            Color rim = outline->effectColor();
            if (outline->useGraphicAlpha()) rim.a *= g->drawColor().a;
            const Vector2 d = outline->effectDistance();
            if (rim.a > 0.0f)
                for (const Vector2 shift : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
                    // Multiplying on the right applies the shift in the graphic's own space, so
                    // the outline scales and turns with it.
                    const Matrix4 moved = model * glm::translate(Matrix4(1.0f), Vector3(shift, 0.0f));
                    if (image) AddImage(*image, moved, &rim);
                    if (text) AddText(*text, moved, pixelsPerUnit, &rim);
                }
        }
        if (image) AddImage(*image, model);
        if (text) AddText(*text, model, pixelsPerUnit);
        ++drawnGraphics_;
    }
    // Draws the last target's vertices, which no later Switch() would flush.
    Flush();
    // The scissor test and the depth mask also restrict glClear, so neither may stay set for the
    // next frame.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace Engine::Gl
