/*
 * Registers every setting of the shared asset with the type builder, including those that are
 * merely kept with it.
 */
#include "resources/storage/ResourcePileData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ResourcePileData::Reflect(Engine::TypeBuilder<ResourcePileData>& t) {
    // Each entry pairs a name with a pointer to the member that the accessors in the class read,
    // so the registered value is the one storages use. dimensions and dimentionsAddition are
    // registered apart because Dimensions() sums them on each call.
    t.Field("isOrderly", &ResourcePileData::isOrderly)
        .Field("dimensions", &ResourcePileData::dimensions)
        .Field("dimentionsAddition", &ResourcePileData::dimentionsAddition)
        .Field("resourceDimensions", &ResourcePileData::resourceDimensions)
        .Field("randomSlotRotationY", &ResourcePileData::randomSlotRotationY)
        .Field("isMovable", &ResourcePileData::isMovable)
        .Field("shiftMultiplier", &ResourcePileData::shiftMultiplier)
        .Field("tensionCurve", &ResourcePileData::tensionCurve)
        .Field("yCurve", &ResourcePileData::yCurve)
        .Field("springCurve", &ResourcePileData::springCurve)
        .Field("key1", &ResourcePileData::key1)
        .Field("key2", &ResourcePileData::key2)
        .Field("speed", &ResourcePileData::speed)
        .Field("flightEasing", &ResourcePileData::flightEasing)
        .Field("scaleDuration", &ResourcePileData::scaleDuration)
        .Field("scaleEasing", &ResourcePileData::scaleEasing);
}

}  // namespace Orvane::Kelporia
