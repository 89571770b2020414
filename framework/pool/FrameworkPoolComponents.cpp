/*
 * Registers PoolManager and the PoolType values under the names scene data uses, so those strings
 * must match saved data.
 */
#include "framework/pool/FrameworkPoolComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/pool/PoolManager.h"

namespace Orvane {

void RegisterFrameworkPoolComponents(Engine::ComponentRegistry& registry) {
    registry.Register<PoolManager>("PoolManager");
    registry.Enum<PoolType>({{"Single", PoolType::Single}, {"Multi", PoolType::Multi}});
}

}  // namespace Orvane
