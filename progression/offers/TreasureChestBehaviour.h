#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// A treasure chest on the deck of a docked ship. It only shines while the cargo is aboard; once
// the ship is unloaded it opens to the player.
class TreasureChestBehaviour final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "TreasureChestBehaviour"; }

    static constexpr int OPEN_HASH() { return Engine::Animator::StringToHash("Open"); }
    static constexpr int ACTIVATE_HASH() { return Engine::Animator::StringToHash("Activate"); }

    float moneyRewardChance = 0.5f;  ///< chance of the money reward, 0..1
    Engine::Handle<Engine::Collider> colliderRef;
    Engine::Handle<Engine::Animator> animatorRef;
    Engine::Handle<Engine::GameObject> particleRing;  // shown while the chest can be taken
    Engine::Handle<Engine::ParticleSystem> shineParticle;

    // A chest just taken from its pool: closed, shining, not yet reachable.
    void Init();
    // The cargo is out: the player may take the chest.
    void Activate();
    // An active chest leaves its ship and goes back to its pool; an inactive one is left alone.
    void Disable();

    bool IsActivated() const { return isActivated; }

    static void Reflect(Engine::TypeBuilder<TreasureChestBehaviour>& t);

private:
    void SetTriggerEnabled(bool enabled);
    void SetRing(bool shown);

    bool isActivated = false;  // opened to the player since its Init
};

}  // namespace Orvane::Kelporia
