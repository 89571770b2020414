#pragma once
#include <memory>

#include "progression/ui/UpgradesFloatingTextSettings.h"

namespace Orvane::Kelporia {

// The floating text of the style "Upgrades" that upgraded objects show; its messages, icons and
// colours come from the settings that the upgrade registry hands over at start-up.
class UpgradesFloatingText {
public:
    // The style's hash (of "Upgrades").
    static int TEXT_HASH();

    static const std::shared_ptr<UpgradesFloatingTextSettings>& Settings() { return settings; }
    static void SetSettings(std::shared_ptr<UpgradesFloatingTextSettings> value) { settings = std::move(value); }

private:
    static inline std::shared_ptr<UpgradesFloatingTextSettings> settings;
};

}  // namespace Orvane::Kelporia
