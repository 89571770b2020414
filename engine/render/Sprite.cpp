/*
 * Builds sprites and derives their pixel rectangle, pixel pivot and local box on demand. The pivot
 * and the box both start from rect(), so a sprite without a usable rectangle follows its texture's
 * size at the time of the call.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->SetName(std::move(name));
    s->texture_ = std::move(texture);
    s->rect_ = Rect(rect.x, rect.y, std::max(0.0f, rect.width), std::max(0.0f, rect.height));
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, const Vector2& pivot,
                                       float pixelsPerUnit) {
    // The empty rectangle is what makes rect() fall back to the texture.
    return Create(std::move(name), std::move(texture), Rect{}, pivot, pixelsPerUnit);
}

Rect Sprite::rect() const {
    if (rect_.width > 0 && rect_.height > 0) return rect_;
    if (texture_) return Rect(0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
    return Rect(rect_.x, rect_.y, std::max(0.0f, rect_.width), std::max(0.0f, rect_.height));
}

Vector2 Sprite::pivot() const {
    Rect r = rect();
    return {pivot_.x * r.width, pivot_.y * r.height};
}

Bounds Sprite::bounds() const {
    const Rect r = rect();
    const float ppu = pixelsPerUnit();
    const Vector2 p = pivot();
    // A 200 x 100 rectangle with pivot (0.5, 0.5) and 100 pixels per unit gives a box from (-1,
    // -0.5) to (1, 0.5).
    Vector3 lo{-p.x / ppu, -p.y / ppu, 0};
    Vector3 hi = lo + Vector3{r.width / ppu, r.height / ppu, 0};
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace Engine
