/*
 * Lists the four LevelData members for the type builder under string names that are written
 * separately from the C++ member names.
 */
#include "port/level/LevelData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void LevelData::Reflect(Engine::TypeBuilder<LevelData>& t) {
    t.Field("levelID", &LevelData::levelID)
        .Field("levelSceneName", &LevelData::levelSceneName)
        .Field("upgradesProgressionDatabase", &LevelData::upgradesProgressionDatabase)
        .Field("piersData", &LevelData::piersData);
}

}  // namespace Orvane::Kelporia
