/*
 * Forwards vibration requests to the engine's vibrator, but only when IsOnMobile answers true;
 * otherwise the calls return without effect.
 */
#include "framework/audio/Vibration.h"

#include "engine/app/Vibrator.h"

namespace Orvane {

void Vibration::Vibrate() { Vibrate(DEFAULT_VIBRATION_MILLISECONDS); }

void Vibration::Vibrate(long milliseconds) {
    if (IsOnMobile()) Engine::Vibrator::Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<long>& pattern, int repeat) {
    if (IsOnMobile()) Engine::Vibrator::Vibrate(pattern, repeat);
}

// The platform test comes first, so a desktop answers false without a vibrator query.
bool Vibration::HasVibrator() { return IsOnMobile() && Engine::Vibrator::HasVibrator(); }

void Vibration::Cancel() {
    if (IsOnMobile()) Engine::Vibrator::Cancel();
}

bool Vibration::IsOnMobile() { return Engine::Vibrator::IsOnMobile(); }

}  // namespace Orvane
