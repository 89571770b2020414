#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class Sprite;
template <class T>
class TypeBuilder;

// A sprite (or a plain colour without one) drawn in the element's rectangle. A filled image
// shows only the part `fillAmount` of it, growing along `fillMethod` from `fillOrigin`.
class Image final : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins by method: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial
    // methods 0..3 from the bottom (or bottom-left) corner round the rectangle.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };

    const char* TypeName() const override { return "Image"; }
    static void Reflect(TypeBuilder<Image>& t);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }  ///< 0..1 (values outside are clamped)
    void SetFillAmount(float v);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool fillCenter() const { return fillCenter_; }  ///< sliced: draw the middle
    void SetFillCenter(bool v) { fillCenter_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    // The sprite's size in canvas units (0 without a sprite).
    Vector2 NativeSize() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();
    // The part of the rectangle the sprite is drawn in (local space): all of it unless a
    // simple or filled image keeps the sprite's aspect.
    Rect DrawingRect() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace Engine
