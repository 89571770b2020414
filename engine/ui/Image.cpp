/*
 * Works out the sizes and the drawing area of an image; the drawing itself is not done here.
 * NativeSize converts the sprite's pixels to canvas units, and the preferred sizes, SetNativeSize
 * and the aspect fit in DrawingRect all build on it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite_)
        .Field("type", &Image::type_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("fillCenter", &Image::fillCenter_)
        .Field("preserveAspect", &Image::preserveAspect_);
}

// NaN is caught first because std::clamp would let it through; it counts as empty.
void Image::SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

Vector2 Image::NativeSize() const {
    if (!sprite_) return Vector2{0.0f};
    const Canvas* c = canvas();
    // A sprite 200 pixels wide at 50 pixels per unit, on a canvas with a reference of 100, is 200
    // * (100 / 50) = 400 units wide. Without a canvas, or with a sprite density that is not
    // positive, 100 is used.
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    const float ppu = sprite_->pixelsPerUnit() > 0.0f ? sprite_->pixelsPerUnit() : 100.0f;
    return sprite_->rect().size() * (reference / ppu);
}

void Image::SetNativeSize() {
    // Without a sprite the rectangle keeps its size instead of collapsing to zero.
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    const Vector2 size = NativeSize();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

Rect Image::DrawingRect() const {
    Rect r = rectTransform().rect();
    const Vector2 native = NativeSize();
    // The size checks also protect the ratios below from dividing by zero; an image without a
    // sprite has a native size of 0 and so uses the full rectangle.
    if (!preserveAspect_ || (type_ != Type::Simple && type_ != Type::Filled) || native.x <= 0.0f || native.y <= 0.0f ||
        r.width <= 0.0f || r.height <= 0.0f)
        return r;
    const Vector2 pivot = rectTransform().pivot();
    const float spriteRatio = native.x / native.y;
    // A sprite wider in proportion than the rectangle keeps the width and loses height, otherwise
    // the reverse. The freed room is split by the pivot: a 2:1 sprite in a 100 by 100 rectangle
    // becomes 50 high and, with pivot.y at 0.5, moves up by 25.
    if (spriteRatio > r.width / r.height) {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

// Sprites carry no slicing borders yet, so a sliced image has no minimum of its own.
float Image::preferredWidth() const { return type_ == Type::Sliced || type_ == Type::Tiled ? 0.0f : NativeSize().x; }

float Image::preferredHeight() const { return type_ == Type::Sliced || type_ == Type::Tiled ? 0.0f : NativeSize().y; }

}  // namespace Engine
