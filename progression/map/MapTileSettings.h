#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// Where one tile of the map stands and the path drawn to it.
struct MapTileSettings {
    Engine::Vector2 position{0.0f};               ///< the tile's anchored position in the holder
    Engine::Handle<Engine::GameObject> linesObject;  ///< optional: the path to this tile
    float levelsHolderSize = 0.0f;               ///< holder height when this is the last tile, canvas units

    static void Reflect(Engine::TypeBuilder<MapTileSettings>& t) {
        t.Field("position", &MapTileSettings::position)
            .Field("linesObject", &MapTileSettings::linesObject)
            .Field("levelsHolderSize", &MapTileSettings::levelsHolderSize);
    }
};

}  // namespace Orvane::Kelporia
