#pragma once
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Ease.h"
#include "progression/map/SettingsAnimation.h"

namespace Orvane::Kelporia {

// Each button slides in sideways from `offsetPosition` to its place, and back out.
class SettingsPositionAnimation final : public SettingsAnimation {
public:
    const char* TypeName() const override { return "SettingsPositionAnimation"; }
    static void Reflect(Engine::TypeBuilder<SettingsPositionAnimation>& t);

    Engine::Routine Show(AnimationCallback callback) override;
    Engine::Routine Hide(AnimationCallback callback) override;

    float initialDelay = 0.0f;             ///< seconds before the first button
    float elementDelay = 0.05f;            ///< seconds between buttons
    float elementMovementDuration = 0.3f;  ///< seconds of one button's slide
    float offsetPosition = 200.0f;         ///< x shift of the hidden place, canvas units
    Ease::Type showEasing = Ease::Type::CubicOut;
    Ease::Type hideEasing = Ease::Type::CubicIn;
};

}  // namespace Orvane::Kelporia
