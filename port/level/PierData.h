#pragma once
#include "port/upgrades/LevelResourceData.h"
#include "port/upgrades/TreasureSettings.h"

namespace Orvane::Kelporia {

// The level data of one dock.
struct PierData {
    int price = 0;  // money to buy the pier in its purchase zone
    int marketplaceCost = 0;
    LevelResourceData marketResData;
    int foodPlaceCost = 0;
    LevelResourceData foodPlaceRes1Data;
    LevelResourceData foodPlaceRes2Data;
    TreasureSettings treasureSettings;  // handed to the pier's ship

    static void Reflect(Engine::TypeBuilder<PierData>& t);
};

}  // namespace Orvane::Kelporia
