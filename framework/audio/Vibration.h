#pragma once
#include <vector>

namespace Orvane {

// The device's vibrator; on a desktop or without a vibrator every call does nothing.
class Vibration {
public:
    // The device's usual short buzz.
    static constexpr long DEFAULT_VIBRATION_MILLISECONDS = 400;

    static void Vibrate();
    static void Vibrate(long milliseconds);
    // Alternating off and on spans in milliseconds; `repeat` is the index to loop from, -1 once.
    static void Vibrate(const std::vector<long>& pattern, int repeat);
    static bool HasVibrator();
    static void Cancel();
    static bool IsOnMobile();
};

}  // namespace Orvane
