/*
 * Keeps a renderer's sprite and drawn size in step, and computes the world box from the sprite's
 * box, the draw mode, the flips and the object's matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/BoundsMath.h"

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    if (sprite_) {
        Vector3 sz = sprite_->bounds().size();
        size_ = {sz.x, sz.y};
    }
}

bool SpriteRenderer::TryGetWorldBounds(Bounds& out) const {
    if (!sprite_) return false;
    Bounds local = sprite_->bounds();
    if (drawMode_ != SpriteDrawMode::Simple) {
        // The pivot keeps its relative place in the resized sprite.
        Vector3 full = local.size();
        // A side of zero length would divide by zero, so its pivot counts as central. A pivot at
        // 0.25 with size_.x = 8 spans -2 to 6.
        Vector3 rel{full.x > 0 ? -local.min().x / full.x : 0.5f, full.y > 0 ? -local.min().y / full.y : 0.5f, 0};
        Vector3 lo{-rel.x * size_.x, -rel.y * size_.y, 0};
        local = Bounds::FromMinMax(lo, lo + Vector3{size_.x, size_.y, 0});
    }
    // Flipping mirrors the picture about the pivot.
    if (flipX_) local.center.x = -local.center.x;
    if (flipY_) local.center.y = -local.center.y;
    out = BoundsMath::Transformed(local, transform().localToWorldMatrix());
    return true;
}

}  // namespace Engine
