/*
 * Registers the controller as a component and gives the registry the names of the tutorial ids, so
 * both can be looked up by text.
 */
#include "progression/tutorials/TutorialComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/tutorials/TutorialID.h"

namespace Orvane::Kelporia {

void RegisterTutorialComponents(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialController>("TutorialController");
    // The names match those ToString returns, which also form the save keys; a new id needs an
    // entry in both places.
    registry.Enum<TutorialID>({{"None", TutorialID::None},
                               {"FirstDock", TutorialID::FirstDock},
                               {"SecondDock", TutorialID::SecondDock},
                               {"ThirdDock", TutorialID::ThirdDock},
                               {"Hoverboard", TutorialID::Hoverboard},
                               {"Coincan", TutorialID::Coincan},
                               {"Fishing", TutorialID::Fishing}});
}

}  // namespace Orvane::Kelporia
