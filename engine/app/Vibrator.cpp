/*
 * Checks vibration requests and forwards the valid ones to the installed backend.
 */
#include "engine/app/Vibrator.h"

namespace Engine {

void Vibrator::Vibrate(long milliseconds) {
    if (milliseconds <= 0 || !HasVibrator()) return;
    backend_->Vibrate(milliseconds);
}

void Vibrator::Vibrate(const std::vector<long>& pattern, int repeat) {
    // The cast keeps the comparison signed; against an unsigned size, a repeat of -1 would turn
    // huge and be rejected.
    if (pattern.empty() || repeat < -1 || repeat >= static_cast<int>(pattern.size()) || !HasVibrator()) return;
    for (long span : pattern)
        if (span < 0) return;
    backend_->Vibrate(pattern, repeat);
}

void Vibrator::Cancel() {
    if (HasVibrator()) backend_->Cancel();
}

}  // namespace Engine
