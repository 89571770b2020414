/*
 * Exposes the database's list of upgrades as a named field of the asset.
 */
#include "port/upgrades/UpgradesDatabase.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void UpgradesDatabase::Reflect(Engine::TypeBuilder<UpgradesDatabase>& t) { t.Field("upgrades", &UpgradesDatabase::upgrades); }

}  // namespace Orvane::Kelporia
