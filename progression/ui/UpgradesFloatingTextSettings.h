/*
 * Holds the texts, sprites and colours for upgrade messages as plain public data, which Reflect
 * describes to the type builder.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
// A declaration is enough because Reflect only takes the builder by reference; the source file
// includes the full template.
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// The message, icon and colour that each kind of upgraded object shows in its floating text.
class UpgradesFloatingTextSettings : public Engine::DataAsset {
public:
    std::string containerUpgradeMessage;
    // Null until a sprite is assigned, as with the other sprites here.
    std::shared_ptr<Engine::Sprite> containerUpgradeSprite;
    // Each colour starts as white, so an entry without its own colour still has a defined value.
    Engine::Color containerUpgradeColor = Engine::Color::White();
    std::string workerUpgradeMessage;
    std::shared_ptr<Engine::Sprite> workerUpgradeSprite;
    Engine::Color workerUpgradeColor = Engine::Color::White();
    std::string fishingRodUpgradeMessage;
    std::shared_ptr<Engine::Sprite> fishingRodUpgradeSprite;
    Engine::Color fishingRodUpgradeColor = Engine::Color::White();
    // Speed and storage upgrades differ only in their message; the sprite and colour below serve
    // both.
    std::string converterSpeedUpgradeMessage;
    std::string converterStorageUpgradeMessage;
    std::shared_ptr<Engine::Sprite> converterUpgradeSprite;
    Engine::Color converterUpgradeColor = Engine::Color::White();
    std::string stallUpgradeMessage;
    std::shared_ptr<Engine::Sprite> stallUpgradeSprite;
    Engine::Color stallUpgradeColor = Engine::Color::White();
    std::string sushiChefSpeedUpgradeMessage;
    std::string sushiChefStorageUpgradeMessage;
    std::shared_ptr<Engine::Sprite> sushiChefUpgradeSprite;
    Engine::Color sushiChefUpgradeColor = Engine::Color::White();

    static void Reflect(Engine::TypeBuilder<UpgradesFloatingTextSettings>& t);
};

}  // namespace Orvane::Kelporia
