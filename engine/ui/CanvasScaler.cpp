/*
 * Turns a screen size into one scale factor and writes it to the root canvas on the same object.
 * The setters keep a usable value and then call Apply, which does nothing while the component is
 * disabled, so values set in the meantime take effect through OnEnable. ScaleFactorFor does the
 * arithmetic without touching the canvas, and OnDisable puts the canvas back to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {
// NaN and the infinities fail as well as zero and negatives, so a value that passes can be divided
// by.
bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }
}  // namespace

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode_)
        .Field("scaleFactor", &CanvasScaler::scaleFactor_)
        .Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode_)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
}

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
    uiScaleMode_ = m;
    Apply();
}

void CanvasScaler::SetScaleFactor(float f) {
    if (Positive(f)) scaleFactor_ = f;
    Apply();
}

void CanvasScaler::SetReferenceResolution(const Vector2& r) {
    if (Positive(r.x) && Positive(r.y)) referenceResolution_ = r;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode m) {
    screenMatchMode_ = m;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    // std::clamp lets a NaN through, so NaN is turned into 0 first, which follows the width.
    matchWidthOrHeight_ = std::isnan(m) ? 0.0f : std::clamp(m, 0.0f, 1.0f);
    Apply();
}

float CanvasScaler::ScaleFactorFor(const Vector2& screen) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return Positive(scaleFactor_) ? scaleFactor_ : 1.0f;
    // A reference resolution from data may be unusable; treat it as the screen itself.
    const float refW = Positive(referenceResolution_.x) ? referenceResolution_.x : screen.x;
    const float refH = Positive(referenceResolution_.y) ? referenceResolution_.y : screen.y;
    if (!Positive(screen.x) || !Positive(screen.y)) return 1.0f;
    const float sx = screen.x / refW;
    const float sy = screen.y / refH;
    switch (screenMatchMode_) {
        // With a reference of 800x600 and a screen of 1600x600, sx is 2 and sy is 1: Expand gives
        // 1, Shrink gives 2.
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps the factor symmetric: a screen twice as wide and half as
    // high as the reference gives 1 at a match of 0.5.
    const float m = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    // For sx 2 and sy 1 at a match of 0.5 the exponent is 1 * 0.5 + 0 * 0.5 = 0.5, a factor of
    // about 1.41.
    const float logScale = std::log2(sx) * (1.0f - m) + std::log2(sy) * m;
    return std::exp2(logScale);
}

void CanvasScaler::Apply() {
    if (!enabled()) return;
    auto* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    canvas->SetScaleFactor(
        ScaleFactorFor(Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
}

void CanvasScaler::OnEnable() { Apply(); }

void CanvasScaler::OnDisable() {
    if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) canvas->SetScaleFactor(1.0f);
}

}  // namespace Engine
