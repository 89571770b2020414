#pragma once
#include "engine/scene/TypeBuilder.h"
#include "progression/map/SettingsToggleButton.h"

namespace Orvane::Kelporia {

// The settings column's vibration switch, stored at once through the audio controller.
class SettingsVibrationToggleButton final : public SettingsToggleButton {
public:
    const char* TypeName() const override { return "SettingsVibrationToggleButton"; }
    static void Reflect(Engine::TypeBuilder<SettingsVibrationToggleButton>& t) { t.Base<SettingsToggleButton>(); }

protected:
    bool ReadSetting() const override;
    void WriteSetting(bool on) override;
};

}  // namespace Orvane::Kelporia
