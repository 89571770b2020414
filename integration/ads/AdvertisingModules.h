#pragma once
#include <string>

namespace Orvane::Kelporia {

// The advertising providers; the values are stored in the advertising settings.
enum class AdvertisingModules {
    Disable = 0,  // the advert kind is switched off
    Dummy = 1,    // test adverts on a canvas
    AdMob = 2,
    // 3 is kept for a further network
    IronSource = 4,
    MAX = 5,
    Vantor = 6,  // the publisher's service
};

// The value's name for logs ("Vantor"), or its number when it has none.
inline std::string ToString(AdvertisingModules m) {
    switch (m) {
        case AdvertisingModules::Disable: return "Disable";
        case AdvertisingModules::Dummy: return "Dummy";
        case AdvertisingModules::AdMob: return "AdMob";
        case AdvertisingModules::IronSource: return "IronSource";
        case AdvertisingModules::MAX: return "MAX";
        case AdvertisingModules::Vantor: return "Vantor";
    }
    return std::to_string(static_cast<int>(m));
}

}  // namespace Orvane::Kelporia
