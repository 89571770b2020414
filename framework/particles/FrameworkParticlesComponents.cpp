/*
 * Registers the particle and trigger components with the engine's registry under their class
 * names.
 */
#include "framework/particles/FrameworkParticlesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/particles/DelayedObjectDisabler.h"
#include "framework/particles/ParticleDisabler.h"
#include "framework/particles/ParticlesController.h"
#include "framework/particles/PlayerTriggerZone.h"

namespace Orvane {

void RegisterFrameworkParticlesComponents(Engine::ComponentRegistry& registry) {
    // DelayedObjectDisabler and ParticleDisabler return these same strings from TypeName, so the
    // two places have to agree.
    registry.Register<ParticlesController>("ParticlesController")
        .Register<PlayerTriggerZone>("PlayerTriggerZone")
        .Register<ParticleDisabler>("ParticleDisabler")
        .Register<DelayedObjectDisabler>("DelayedObjectDisabler");
}

}  // namespace Orvane
