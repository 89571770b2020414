#pragma once
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Ease.h"
#include "progression/map/SettingsAnimation.h"

namespace Orvane::Kelporia {

// Each button grows from nothing where it stands, and shrinks away again.
class SettingsScaleAnimation final : public SettingsAnimation {
public:
    const char* TypeName() const override { return "SettingsScaleAnimation"; }
    static void Reflect(Engine::TypeBuilder<SettingsScaleAnimation>& t);

    Engine::Routine Show(AnimationCallback callback) override;
    Engine::Routine Hide(AnimationCallback callback) override;

    float initialDelay = 0.0f;             ///< seconds before the first button
    float elementDelay = 0.05f;            ///< seconds between buttons
    float elementMovementDuration = 0.2f;  ///< seconds of one button's scale
    Ease::Type showEasing = Ease::Type::BackOut;
    Ease::Type hideEasing = Ease::Type::BackIn;
};

}  // namespace Orvane::Kelporia
