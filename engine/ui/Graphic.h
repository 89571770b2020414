#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace Engine {

class Canvas;
class RectTransform;
template <class T>
class TypeBuilder;

// Something drawn on a canvas inside its rectangle: an image or a text. A graphic with
// `raycastTarget` receives the pointer over its rectangle, whatever its alpha.
class Graphic : public Behaviour {
public:
    ~Graphic() override;
    static void Reflect(TypeBuilder<Graphic>& t);

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Multiplied over the colour by a button's colour transition.
    const Color& tintColor() const { return tint_; }
    void SetTintColor(const Color& c) { tint_ = c; }

    RectTransform& rectTransform() const;
    // The nearest canvas at or above this object (null when none).
    Canvas* canvas() const;
    // The alpha of the enclosing canvas groups, multiplied.
    float groupAlpha() const;
    // What a renderer draws with: colour times tint, alpha times the groups' alpha.
    Color drawColor() const;
    // Live and under a drawn canvas.
    bool IsDrawn() const;
    // The intersection of the masks above this graphic in its root canvas's local space;
    // false when no mask clips it.
    bool GetClipRect(Rect& out) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphic() = default;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool registered_ = false;
};

}  // namespace Engine
