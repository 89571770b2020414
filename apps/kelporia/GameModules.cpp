#include "apps/kelporia/GameModules.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orvane::Kelporia {

void RegisterGameModules(Engine::ComponentRegistry& registry) {
    Engine::RegisterAnimationComponents(registry);
    Engine::RegisterAudioComponents(registry);
    Engine::RegisterNavigationComponents(registry);
    Engine::RegisterRenderComponents(registry);
}

}  // namespace Orvane::Kelporia
