/*
 * Registers the item kind and price that milestone stages embed once per place.
 */
#include "port/upgrades/LevelResourceData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void LevelResourceData::Reflect(Engine::TypeBuilder<LevelResourceData>& t) {
    t.Field("type", &LevelResourceData::type).Field("cost", &LevelResourceData::cost);
}

}  // namespace Orvane::Kelporia
