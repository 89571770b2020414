#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->name_ = std::move(name);
    s->texture_ = std::move(texture);
    s->rect_ = Rect(rect.x, rect.y, std::max(0.0f, rect.width), std::max(0.0f, rect.height));
    s->pivot_ = {pivot.x * s->rect_.width, pivot.y * s->rect_.height};
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, const Vector2& pivot,
                                       float pixelsPerUnit) {
    Rect r;
    if (texture) r = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Create(std::move(name), std::move(texture), r, pivot, pixelsPerUnit);
}

Bounds Sprite::bounds() const {
    Vector3 lo{-pivot_.x / pixelsPerUnit_, -pivot_.y / pixelsPerUnit_, 0};
    Vector3 hi = lo + Vector3{rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0};
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace Engine
