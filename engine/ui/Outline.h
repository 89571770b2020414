#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Draws the graphic on its object four more times behind it, shifted by `effectDistance` each
// way on both axes in the effect's colour: a rim round a text or an image.
class Outline final : public Behaviour {
public:
    const char* TypeName() const override { return "Outline"; }
    static void Reflect(TypeBuilder<Outline>& t);

    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& c) { effectColor_ = c; }
    const Vector2& effectDistance() const { return effectDistance_; }
    void SetEffectDistance(const Vector2& d) { effectDistance_ = d; }
    // The rim's alpha is also multiplied by the graphic's own.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};  ///< in the graphic's own units
    bool useGraphicAlpha_ = true;
};

}  // namespace Engine
