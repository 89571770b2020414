#pragma once
#include "engine/scene/TypeBuilder.h"
#include "progression/map/SettingsToggleButton.h"

namespace Orvane::Kelporia {

// The settings column's sound switch: full volume or silence, stored at once through the audio
// controller.
class SettingsSoundToggleButton final : public SettingsToggleButton {
public:
    const char* TypeName() const override { return "SettingsSoundToggleButton"; }
    static void Reflect(Engine::TypeBuilder<SettingsSoundToggleButton>& t) { t.Base<SettingsToggleButton>(); }

protected:
    // Any volume above silence counts as on: a volume of 0.3 from an earlier build shows on too.
    bool ReadSetting() const override;
    void WriteSetting(bool on) override;
};

}  // namespace Orvane::Kelporia
