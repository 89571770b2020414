#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/tween/Ease.h"
#include "progression/map/SettingsAnimation.h"

namespace Orvane::Kelporia {

// Each button fades in where it stands, and out again.
class SettingsFadeAnimation final : public SettingsAnimation {
public:
    const char* TypeName() const override { return "SettingsFadeAnimation"; }
    static void Reflect(Engine::TypeBuilder<SettingsFadeAnimation>& t);

    // An alpha group on every listed button, clear to begin with.
    void AddExtraComponents() override;
    Engine::Routine Show(AnimationCallback callback) override;
    Engine::Routine Hide(AnimationCallback callback) override;

    float initialDelay = 0.0f;         ///< seconds before the first button
    float elementDelay = 0.05f;        ///< seconds between buttons
    float elementFadeDuration = 0.2f;  ///< seconds of one button's fade
    Ease::Type showEasing = Ease::Type::Linear;
    Ease::Type hideEasing = Ease::Type::Linear;
    std::vector<Engine::Handle<Engine::CanvasGroup>> canvasGroups;  // by the buttons' list index

private:
    Engine::CanvasGroup* GroupOf(const SettingsButtonBase& button) const;
};

}  // namespace Orvane::Kelporia
