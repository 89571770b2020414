#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

template <class T>
class TypeBuilder;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite in the x-y plane of its object, tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    const char* TypeName() const override { return "SpriteRenderer"; }

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // Also resets `size` to the sprite's own size.
    void SetSprite(std::shared_ptr<Sprite> s);
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode m) { drawMode_ = m; }
    // World units drawn in the sliced and tiled modes.
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& s) { size_ = glm::max(s, Vector2{0.0f}); }

    bool TryGetWorldBounds(Bounds& out) const override;

    static void Reflect(TypeBuilder<SpriteRenderer>& t);

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{0.0f};
};

}  // namespace Engine
