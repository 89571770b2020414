#pragma once
#include <cstdint>

#include "framework/save/ISaveObject.h"
#include "port/settings/SettingsLevel.h"

namespace Orvane::Kelporia {

// The graphics tier, under the key "Settings". The two switches are kept for the file's sake:
// the device settings live in the stored preferences.
class SettingsSave : public ISaveObject {
public:
    std::int32_t settingsLevel = static_cast<std::int32_t>(SettingsLevel::None);
    bool vibration = false;
    bool sound = false;

    Kelporia::SettingsLevel Level() const { return static_cast<Kelporia::SettingsLevel>(settingsLevel); }
    void SetLevel(Kelporia::SettingsLevel level) { settingsLevel = static_cast<std::int32_t>(level); }
    void Flush() override;
};

inline const Engine::NrbfRegistration<SettingsSave> kSettingsSaveClass{
    "Orvane.Kelporia.SettingsSave", Engine::NrbfField("settingsLevel", &SettingsSave::settingsLevel),
    Engine::NrbfField("vibration", &SettingsSave::vibration), Engine::NrbfField("sound", &SettingsSave::sound)};

}  // namespace Orvane::Kelporia
