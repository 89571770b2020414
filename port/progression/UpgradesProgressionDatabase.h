#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "port/progression/UpgradeProgressionStage.h"

namespace Orvane::Kelporia {

// A level's order of purchase zones, the upgrades left out of it, and the debug switch that
// leaves every zone to itself.
class UpgradesProgressionDatabase : public Engine::DataAsset {
public:
    std::vector<UpgradeProgressionStage> progressionStages;  // in order of appearance
    std::vector<UpgradeType> ignoreUpgrades;
    bool debugMode = false;

    const std::vector<UpgradeProgressionStage>& ProgressionStages() const { return progressionStages; }
    const std::vector<UpgradeType>& IgnoreUpgrades() const { return ignoreUpgrades; }
    bool DebugMode() const { return debugMode; }

    // Every entry's label from its index.
    void UpdateNames();

    static void Reflect(Engine::TypeBuilder<UpgradesProgressionDatabase>& t);
};

}  // namespace Orvane::Kelporia
