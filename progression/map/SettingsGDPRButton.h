#pragma once
#include "engine/scene/TypeBuilder.h"
#include "progression/map/SettingsButtonBase.h"

namespace Orvane::Kelporia {

// The settings column's consent button: listed only where the advertising settings ask for
// consent, and opens the consent panel again.
class SettingsGDPRButton final : public SettingsButtonBase {
public:
    const char* TypeName() const override { return "SettingsGDPRButton"; }
    static void Reflect(Engine::TypeBuilder<SettingsGDPRButton>&) {}

    // The advertising settings' isGDPREnabled; false while they are not loaded.
    bool IsActive() override;
    void OnClick() override;
};

}  // namespace Orvane::Kelporia
