/*
 * Switches its object off through a delayed tween call, keeping at most one call pending per
 * component.
 */
#include "framework/particles/ParticleDisabler.h"

#include "engine/core/GameObject.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

void ParticleDisabler::Reflect(Engine::TypeBuilder<ParticleDisabler>& t) { t.Field("delay", &ParticleDisabler::delay); }

void ParticleDisabler::KillDelay() {
    if (delayCase && delayCase->isActive()) delayCase->Kill();
    delayCase.reset();
}

void ParticleDisabler::OnEnable() {
    // A call left from an earlier activation would otherwise cut the new countdown short.
    KillDelay();
    if (delay <= 0) {
        gameObject().SetActive(false);
        return;
    }
    // The callback holds a handle instead of a pointer, and checks that the object still exists
    // when it runs.
    Engine::Handle<Engine::GameObject> self(&gameObject());
    delayCase = Tween::DelayedCall(delay, [self] {
        if (Engine::GameObject* go = self.get()) go->SetActive(false);
    });
}

void ParticleDisabler::OnDestroy() { KillDelay(); }

}  // namespace Orvane
