#pragma once
#include <memory>
#include <string>
#include <vector>

#include "port/level/PierData.h"
#include "port/progression/UpgradesProgressionDatabase.h"

namespace Orvane::Kelporia {

// One level: its scene and its docks.
struct LevelData {
    int levelID = 0;             // the number GetLevel matches
    std::string levelSceneName;  // the scene, and the save key of its LevelSave
    std::shared_ptr<UpgradesProgressionDatabase> upgradesProgressionDatabase;  // the order of its purchase zones
    std::vector<PierData> piersData;  // in dock order: index 0 is dock 1

    static void Reflect(Engine::TypeBuilder<LevelData>& t);
};

}  // namespace Orvane::Kelporia
