#pragma once

namespace Orvane::Kelporia {

// The remote integers of the interstitial A/B test.
class DVR {
public:
    static constexpr const char* FIRST_IS_NAME = "I_FIRST_IS";
    static constexpr const char* IS_TIMER_NAME = "I_IS_TIMER";
    static constexpr int DEFAULT_VALUE = 120;  // seconds, when the service has no value

    // Seconds before the first interstitial.
    static int FIRST_IS();
    // Seconds between interstitials.
    static int IS_TIMER();
};

}  // namespace Orvane::Kelporia
