/*
 * Ties the name "CustomerBehavior" to its class in the component registry, so that templates can
 * name it.
 */
#include "characters/customers/CharactersCustomersComponents.h"

#include "characters/customers/CustomerBehavior.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orvane::Kelporia {

void RegisterCharactersCustomersComponents(Engine::ComponentRegistry& r) {
    r.Register<CustomerBehavior>("CustomerBehavior");
}

}  // namespace Orvane::Kelporia
