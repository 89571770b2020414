/*
 * Declares the component that receives animation events by name and answers one of them by playing
 * a particle system.
 */
#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// On the cashier's animated model: its work animation puffs.
class CachierAnimHandler : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    const char* TypeName() const override { return "CachierAnimHandler"; }

    // Has to equal the event's name in the animation letter for letter, since OnAnimationEvent
    // compares the whole string.
    static constexpr const char* PUFF_EVENT = "PlayParticle";

    Engine::Handle<Engine::ParticleSystem> poof;

    void PlayParticle();
    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<CachierAnimHandler>& t);
};

}  // namespace Orvane::Kelporia
