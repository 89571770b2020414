/*
 * Registers the converter machine and the restaurant chef with the component registry, each under
 * the same string that its TypeName returns.
 */
#include "resources/converters/ResourcesConvertersComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "resources/converters/ConverterBehavior.h"
#include "resources/converters/RestaurantChefBehavior.h"

namespace Orvane::Kelporia {

void RegisterResourcesConvertersComponents(Engine::ComponentRegistry& r) {
    r.Register<ConverterBehavior>("ConverterBehavior");
    r.Register<RestaurantChefBehavior>("RestaurantChefBehavior");
}

}  // namespace Orvane::Kelporia
