#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "port/level/LevelData.h"

namespace Orvane::Kelporia {

// All levels of the game.
class LevelDatabase : public Engine::DataAsset {
public:
    std::vector<LevelData> levels;

    const std::vector<LevelData>& Levels() const { return levels; }

    // The first level of that id; none logs "[Level]: Level with {id} id is missing!" and gives null.
    const LevelData* GetLevel(int levelID) const;
    // GetLevel, falling back to the first entry (null only for an empty database).
    const LevelData* GetLevelOrFirst(int levelID) const;

    static void Reflect(Engine::TypeBuilder<LevelDatabase>& t);
};

}  // namespace Orvane::Kelporia
