#pragma once

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// How often a docking ship brings a treasure chest.
struct TreasureSettings {
    float treasureSpawnChance = 0;  // chance per docking, 0 to 1

    static void Reflect(Engine::TypeBuilder<TreasureSettings>& t);
};

}  // namespace Orvane::Kelporia
