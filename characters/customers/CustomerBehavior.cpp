#include "characters/customers/CustomerBehavior.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void CustomerBehavior::SwapResources(ResourceType newResource, ResourceType prevResource) {
    if (SimpleEntityStorageBehavior* s = storage.get()) s->SwapResources(newResource, prevResource);
}

void CustomerBehavior::Reflect(Engine::TypeBuilder<CustomerBehavior>& t) {
    t.Field("storage", &CustomerBehavior::storage);
}

}  // namespace Orvane::Kelporia
