#include "characters/workers/WorkerBehavior.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void WorkerBehavior::Reflect(Engine::TypeBuilder<WorkerBehavior>& t) {
    t.Field("storage", &WorkerBehavior::storage).Field("type", &WorkerBehavior::type);
}

}  // namespace Orvane::Kelporia
