/*
 * Plays the poof particle system when the animation event named by PUFF_EVENT arrives; other names
 * and an empty handle do nothing.
 */
#include "characters/market/CachierAnimHandler.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void CachierAnimHandler::PlayParticle() {
    if (Engine::ParticleSystem* p = poof.get()) p->Play();
}

void CachierAnimHandler::OnAnimationEvent(const std::string& name) {
    if (name == PUFF_EVENT) PlayParticle();
}

void CachierAnimHandler::Reflect(Engine::TypeBuilder<CachierAnimHandler>& t) { t.Field("poof", &CachierAnimHandler::poof); }

}  // namespace Orvane::Kelporia
