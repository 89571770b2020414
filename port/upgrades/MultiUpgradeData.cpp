/*
 * Registers the card picture that ship options inherit as their base field.
 */
#include "port/upgrades/MultiUpgradeData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void MultiUpgradeData::Reflect(Engine::TypeBuilder<MultiUpgradeData>& t) { t.Field("preview", &MultiUpgradeData::preview); }

}  // namespace Orvane::Kelporia
