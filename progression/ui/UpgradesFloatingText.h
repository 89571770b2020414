#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "progression/ui/UpgradesFloatingTextSettings.h"

namespace Engine {
class Transform;
}

namespace Orvane::Kelporia {

class FloatingTextBaseBehaviour;

// The floating text of the style "Upgrades" that upgraded objects show; its messages, icons and
// colours come from the settings that the upgrade registry hands over at start-up.
class UpgradesFloatingText {
public:
    // The style's hash (of "Upgrades").
    static int TEXT_HASH();

    // A text of the upgrades style at the target's position plus the offset; null when the
    // style is not registered. The icon and colour are for the style's own behaviour.
    static FloatingTextBaseBehaviour* SpawnText(const std::string& text, const std::shared_ptr<Engine::Sprite>& icon,
                                                const Engine::Color& color, Engine::Transform* target,
                                                const Engine::Vector3& offset);

    static const std::shared_ptr<UpgradesFloatingTextSettings>& Settings() { return settings; }
    static void SetSettings(std::shared_ptr<UpgradesFloatingTextSettings> value) { settings = std::move(value); }

private:
    static inline std::shared_ptr<UpgradesFloatingTextSettings> settings;
};

}  // namespace Orvane::Kelporia
