#include "characters/workers/CharactersWorkersComponents.h"

#include "characters/workers/WorkerBehavior.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orvane::Kelporia {

void RegisterCharactersWorkersComponents(Engine::ComponentRegistry& r) {
    // The worker kinds are registered with the upgrades that list them.
    r.Register<WorkerBehavior>("WorkerBehavior");
}

}  // namespace Orvane::Kelporia
