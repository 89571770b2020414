/*
 * Maps the switch onto the audio volume; switching off and on again turns a volume of 0.3 into 1.
 */
#include "progression/map/SettingsSoundToggleButton.h"

#include "framework/audio/AudioController.h"

namespace Orvane::Kelporia {

bool SettingsSoundToggleButton::ReadSetting() const { return AudioController::GetVolume() != 0.0f; }

void SettingsSoundToggleButton::WriteSetting(bool on) { AudioController::SetVolume(on ? 1.0f : 0.0f); }

}  // namespace Orvane::Kelporia
