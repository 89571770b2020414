#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace Engine
