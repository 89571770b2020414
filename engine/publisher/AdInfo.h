#pragma once
#include <string>

namespace Engine {

// What the publisher's service tells about an advert in its reports.
struct AdInfo {
    std::string adUnit;     // "banner", "interstitial" or "rewarded"
    std::string placement;  // the placement name the game gave, or empty
    std::string message;    // why it failed; empty for other reports

    // The service's text form, for the game's failure logs.
    std::string ToString() const {
        std::string s = "adUnit=" + adUnit + " placement=" + placement;
        if (!message.empty()) s += " message=" + message;
        return s;
    }
};

}  // namespace Engine
