#include "apps/kelporia/GameModules.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "framework/particles/FrameworkParticlesComponents.h"
#include "framework/pool/FrameworkPoolComponents.h"

namespace Orvane::Kelporia {

void RegisterGameModules(Engine::ComponentRegistry& registry) {
    Engine::RegisterAnimationComponents(registry);
    Engine::RegisterAudioComponents(registry);
    Engine::RegisterNavigationComponents(registry);
    Engine::RegisterRenderComponents(registry);
    Engine::RegisterUiComponents(registry);
    RegisterFrameworkPoolComponents(registry);
    RegisterFrameworkParticlesComponents(registry);
}

}  // namespace Orvane::Kelporia
