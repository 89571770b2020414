#pragma once
#include <memory>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "port/upgrades/BaseUpgrade.h"

namespace Orvane::Kelporia {

// Every upgrade of the game, each its own asset.
class UpgradesDatabase : public Engine::DataAsset {
public:
    std::vector<std::shared_ptr<BaseUpgrade>> upgrades;

    const std::vector<std::shared_ptr<BaseUpgrade>>& Upgrades() const { return upgrades; }

    static void Reflect(Engine::TypeBuilder<UpgradesDatabase>& t);
};

}  // namespace Orvane::Kelporia
