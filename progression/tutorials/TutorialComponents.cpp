#include "progression/tutorials/TutorialComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia {

void RegisterTutorialComponents(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialController>("TutorialController");
}

}  // namespace Orvane::Kelporia
