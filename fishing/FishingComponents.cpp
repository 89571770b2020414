#include "fishing/FishingComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "fishing/FishingController.h"

namespace Orvane::Kelporia {

void RegisterFishingComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Fishing::FishingController>("FishingController");
}

}  // namespace Orvane::Kelporia
