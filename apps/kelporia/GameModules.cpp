/*
 * Tells the application which classes the game's data can use and which scene must come before a
 * named one. Both functions keep no state of their own: one fills the registry it is handed, the
 * other answers from the scene name alone. The game's main passes them to Application::Main as
 * plain function pointers, so their signatures have to stay as that call takes them. The balance
 * tool passes only RegisterGameModules, which leaves it without the start-up scene rule.
 */
#include "apps/kelporia/GameModules.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/publisher/PublisherComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "characters/player/CharactersPlayerComponents.h"
#include "engine/ui/UiComponents.h"
#include "framework/audio/FrameworkAudioComponents.h"
#include "framework/currencies/FrameworkCurrenciesComponents.h"
#include "framework/input/FrameworkInputComponents.h"
#include "framework/init/FrameworkInitComponents.h"
#include "framework/modules/FrameworkModulesComponents.h"
#include "framework/particles/FrameworkParticlesComponents.h"
#include "framework/paths/FrameworkPathsComponents.h"
#include "framework/pool/FrameworkPoolComponents.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "integration/ads/AdsComponents.h"
#include "integration/console/ConsoleComponents.h"
#include "integration/creatives/CreativesComponents.h"
#include "integration/services/ServicesComponents.h"
#include "fishing/FishingComponents.h"
#include "port/game/PortGameComponents.h"
#include "port/level/PortLevelComponents.h"
#include "port/progression/PortProgressionComponents.h"
#include "port/settings/PortSettingsComponents.h"
#include "port/simulator/PortSimulatorComponents.h"
#include "port/zones/PortZonesComponents.h"
#include "port/containers/PortContainersComponents.h"
#include "port/shipchoice/PortShipChoiceComponents.h"
#include "port/ships/PortShipsComponents.h"
#include "port/piers/PortPiersComponents.h"
#include "port/tutorials/PortTutorialsComponents.h"
#include "characters/foodplace/CharactersFoodPlaceComponents.h"
#include "port/upgrades/UpgradeComponents.h"
#include "progression/tutorials/TutorialComponents.h"
#include "progression/offers/OffersComponents.h"
#include "progression/camera/CameraRigComponents.h"
#include "progression/experience/ExperienceComponents.h"
#include "progression/map/MapComponents.h"
#include "progression/store/StoreComponents.h"
#include "progression/tasks/TasksComponents.h"
#include "progression/ui/ProgressionUiComponents.h"
#include "resources/ResourceComponents.h"
#include "resources/money/ResourcesMoneyComponents.h"
#include "resources/carried/ResourcesCarriedComponents.h"
#include "resources/zones/ResourcesZonesComponents.h"
#include "resources/converters/ResourcesConvertersComponents.h"
#include "characters/workers/CharactersWorkersComponents.h"
#include "characters/customers/CharactersCustomersComponents.h"
#include "characters/market/CharactersMarketComponents.h"

namespace Orvane::Kelporia {

// An empty result means that the named scene needs no scene before it, so a caller has to test for
// empty before using the answer as a scene name. The rule acts only where it is asked for: the
// level frame benchmark, for one, loads "Game" straight through the scene manager.
std::string StartUpSceneFor(const std::string& namedScene) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "Level_1" and "Level_12" give "First", while "OldLevel_1" does not. "Game" has to match
    // whole, so "GameTest" falls through, and both tests mind upper and lower case.
    if (namedScene == "Game" || namedScene.rfind("Level_", 0) == 0) return "First";
    // "First" itself ends here too, so asking about the start-up scene does not send the caller
    // back to it.
    return {};
}

// A new library takes two edits in this file: its header among the includes and its call in this
// list. Without the call its classes are not registered from here, even if the library is linked
// in. The registry is passed by reference to each call in turn, so all of them add to the same
// one.
void RegisterGameModules(Engine::ComponentRegistry& registry) {
    Engine::RegisterAnimationComponents(registry);
    Engine::RegisterAudioComponents(registry);
    Engine::RegisterBehaviourComponents(registry);
    Engine::RegisterNavigationComponents(registry);
    Engine::RegisterPublisherComponents(registry);
    Engine::RegisterRenderComponents(registry);
    Engine::RegisterUiComponents(registry);
    RegisterFrameworkPoolComponents(registry);
    RegisterFrameworkParticlesComponents(registry);
    RegisterFrameworkPathsComponents(registry);
    RegisterInitComponents(registry);
    RegisterFrameworkModulesComponents(registry);
    RegisterFrameworkAudioComponents(registry);
    RegisterAdsComponents(registry);
    RegisterServicesComponents(registry);
    RegisterConsoleComponents(registry);
    RegisterCreativesComponents(registry);
    RegisterResourceComponents(registry);
    RegisterFrameworkCurrenciesComponents(registry);
    RegisterFrameworkUiComponents(registry);
    RegisterFrameworkInputComponents(registry);
    RegisterProgressionUiComponents(registry);
    RegisterResourcesMoneyComponents(registry);
    RegisterCharactersPlayerComponents(registry);
    RegisterResourcesCarriedComponents(registry);
    RegisterResourcesZonesComponents(registry);
    RegisterResourcesConvertersComponents(registry);
    RegisterCharactersWorkersComponents(registry);
    RegisterCharactersCustomersComponents(registry);
    RegisterCharactersMarketComponents(registry);
    // The engine's camera classes are registered here, directly before the game's camera rig, and
    // not with the other engine modules above.
    Engine::RegisterCameraComponents(registry);
    RegisterCameraRigComponents(registry);
    RegisterUpgradeComponents(registry);
    RegisterExperienceComponents(registry);
    RegisterStoreComponents(registry);
    RegisterTasksComponents(registry);
    RegisterFishingComponents(registry);
    RegisterPortLevelComponents(registry);
    RegisterPortProgressionComponents(registry);
    RegisterPortZonesComponents(registry);
    RegisterPortShipChoiceComponents(registry);
    RegisterPortContainersComponents(registry);
    RegisterPortShipsComponents(registry);
    RegisterPortPiersComponents(registry);
    RegisterCharactersFoodPlaceComponents(registry);
    RegisterTutorialComponents(registry);
    RegisterOffersComponents(registry);
    RegisterMapComponents(registry);
    RegisterPortTutorialsComponents(registry);
    RegisterPortGameComponents(registry);
    RegisterPortSettingsComponents(registry);
    RegisterPortSimulatorComponents(registry);
}

}  // namespace Orvane::Kelporia
