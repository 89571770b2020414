/*
 * Finds levels by id with a linear search and returns pointers into the `levels` vector itself, so
 * they dangle once that vector is resized.
 */
#include "port/level/LevelDatabase.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

const LevelData* LevelDatabase::GetLevel(int levelID) const {
    for (const LevelData& level : levels)
        if (level.levelID == levelID) return &level;
    Engine::Debug::LogError("[Level]: Level with {} id is missing!", levelID);
    return nullptr;
}

const LevelData* LevelDatabase::GetLevelOrFirst(int levelID) const {
    if (const LevelData* level = GetLevel(levelID)) return level;
    if (levels.empty()) return nullptr;
    // Reached after GetLevel has already logged its error, so a fallback leaves two messages in
    // the log.
    Engine::Debug::LogWarning("[Level]: Loading level {} instead", levels.front().levelID);
    return &levels.front();
}

void LevelDatabase::Reflect(Engine::TypeBuilder<LevelDatabase>& t) { t.Field("levels", &LevelDatabase::levels); }

}  // namespace Orvane::Kelporia
