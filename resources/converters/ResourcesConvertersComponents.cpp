#include "resources/converters/ResourcesConvertersComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "resources/converters/ConverterBehavior.h"

namespace Orvane::Kelporia {

void RegisterResourcesConvertersComponents(Engine::ComponentRegistry& r) {
    r.Register<ConverterBehavior>("ConverterBehavior");
}

}  // namespace Orvane::Kelporia
