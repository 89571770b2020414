/*
 * Binds the switch to the audio controller's vibration flag, passing the boolean through unchanged
 * in both directions.
 */
#include "progression/map/SettingsVibrationToggleButton.h"

#include "framework/audio/AudioController.h"

namespace Orvane::Kelporia {

bool SettingsVibrationToggleButton::ReadSetting() const { return AudioController::IsVibrationEnabled(); }

void SettingsVibrationToggleButton::WriteSetting(bool on) { AudioController::SetVibrationState(on); }

}  // namespace Orvane::Kelporia
