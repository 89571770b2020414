/*
 * Names the fields of one dock's data for the engine's type builder, so that costs, resource data
 * and treasure settings are reached by string; renaming a member leaves its string unchanged.
 */
#include "port/level/PierData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void PierData::Reflect(Engine::TypeBuilder<PierData>& t) {
    t.Field("price", &PierData::price)
        .Field("marketplaceCost", &PierData::marketplaceCost)
        .Field("marketResData", &PierData::marketResData)
        .Field("foodPlaceCost", &PierData::foodPlaceCost)
        .Field("foodPlaceRes1Data", &PierData::foodPlaceRes1Data)
        .Field("foodPlaceRes2Data", &PierData::foodPlaceRes2Data)
        .Field("treasureSettings", &PierData::treasureSettings);
}

}  // namespace Orvane::Kelporia
