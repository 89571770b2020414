/*
 * Labels the entries of a level's zone order by position and binds the asset's three fields by
 * name. The labels follow the index, so UpdateNames has to run again after entries are moved.
 */
#include "port/progression/UpgradesProgressionDatabase.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void UpgradesProgressionDatabase::UpdateNames() {
    for (std::size_t i = 0; i < progressionStages.size(); ++i) progressionStages[i].UpdateName(static_cast<int>(i));
}

void UpgradesProgressionDatabase::Reflect(Engine::TypeBuilder<UpgradesProgressionDatabase>& t) {
    t.Field("progressionStages", &UpgradesProgressionDatabase::progressionStages)
        .Field("ignoreUpgrades", &UpgradesProgressionDatabase::ignoreUpgrades)
        .Field("debugMode", &UpgradesProgressionDatabase::debugMode);
}

}  // namespace Orvane::Kelporia
