#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// What one tile of the map shows: placeholder data of the map page.
struct MapDataDummy {
    std::string levelName;
    std::shared_ptr<Engine::Sprite> levelIcon;
    bool isUnlocked = false;
    float completePercentage = 0.0f;  ///< share of the level done, 0..1
    bool isCurrentLevel = false;

    static void Reflect(Engine::TypeBuilder<MapDataDummy>& t) {
        t.Field("levelName", &MapDataDummy::levelName)
            .Field("levelIcon", &MapDataDummy::levelIcon)
            .Field("isUnlocked", &MapDataDummy::isUnlocked)
            .Field("completePercentage", &MapDataDummy::completePercentage)
            .Field("isCurrentLevel", &MapDataDummy::isCurrentLevel);
    }
};

}  // namespace Orvane::Kelporia
