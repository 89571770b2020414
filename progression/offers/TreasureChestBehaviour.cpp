#include "progression/offers/TreasureChestBehaviour.h"

#include "engine/core/GameObject.h"

namespace Orvane::Kelporia {

void TreasureChestBehaviour::Init() {
    isActivated = false;
    SetTriggerEnabled(false);
    SetRing(false);
    if (Engine::ParticleSystem* shine = shineParticle.get()) {
        shine->gameObject().SetActive(true);
        shine->Play();
    }
}

void TreasureChestBehaviour::Activate() {
    isActivated = true;
    SetTriggerEnabled(true);
    if (Engine::Animator* a = animatorRef.get()) a->SetTrigger(ACTIVATE_HASH());
    SetRing(true);
}

void TreasureChestBehaviour::Disable() {
    if (!gameObject().activeSelf()) return;
    transform().SetParent(nullptr, true);
    gameObject().SetActive(false);
}

void TreasureChestBehaviour::SetTriggerEnabled(bool enabled) {
    if (Engine::Collider* c = colliderRef.get()) c->SetEnabled(enabled);
}

void TreasureChestBehaviour::SetRing(bool shown) {
    if (Engine::GameObject* ring = particleRing.get()) ring->SetActive(shown);
}

void TreasureChestBehaviour::Reflect(Engine::TypeBuilder<TreasureChestBehaviour>& t) {
    t.Field("moneyRewardChance", &TreasureChestBehaviour::moneyRewardChance)
        .Field("colliderRef", &TreasureChestBehaviour::colliderRef)
        .Field("animatorRef", &TreasureChestBehaviour::animatorRef)
        .Field("particleRing", &TreasureChestBehaviour::particleRing)
        .Field("shineParticle", &TreasureChestBehaviour::shineParticle);
}

}  // namespace Orvane::Kelporia
