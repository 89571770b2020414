#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Sets the scale factor of the root canvas on its object from the screen's size, so that an
// interface designed at one resolution fits others.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    const char* TypeName() const override { return "CanvasScaler"; }
    static void Reflect(TypeBuilder<CanvasScaler>& t);

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode m);
    // Used as it is with a constant pixel size. > 0.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);
    // The resolution the interface was designed at, pixels, both > 0.
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& r);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m);
    // 0 follows the width, 1 the height, between them a logarithmic blend. 0..1.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m);

    // The scale factor this scaler gives for a screen of that size, pixels.
    float ScaleFactorFor(const Vector2& screenSize) const;
    // Writes the factor for the present screen into the canvas on this object.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
};

}  // namespace Engine
