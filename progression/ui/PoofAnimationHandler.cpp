/*
 * Restarts a particle system when an animation clip raises the event named "Poof", and ignores
 * events of other names.
 */
#include "progression/ui/PoofAnimationHandler.h"

#include "engine/scene/TypeBuilder.h"
#include "framework/core/CoreExtensions.h"

namespace Orvane::Kelporia {

void PoofAnimationHandler::Reflect(Engine::TypeBuilder<PoofAnimationHandler>& t) {
    t.Field("poof", &PoofAnimationHandler::poof);
}

void PoofAnimationHandler::Poof() {
    Engine::ParticleSystem* p = poof.get();
    if (!p) return;
    // Particles left from an earlier puff are cleared, so puffs do not overlap.
    p->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    CoreExtensions::Poof(*p);
}

void PoofAnimationHandler::OnAnimationEvent(const std::string& name) {
    if (name == "Poof") Poof();
}

}  // namespace Orvane::Kelporia
