#pragma once
#include "engine/core/Behaviour.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// Plays a puff when an animation event asks for it.
class PoofAnimationHandler final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    const char* TypeName() const override { return "PoofAnimationHandler"; }
    static void Reflect(Engine::TypeBuilder<PoofAnimationHandler>& t);

    // Restarts the puff from its first particle.
    void Poof();
    // The clip event "Poof".
    void OnAnimationEvent(const std::string& name) override;

    Engine::Handle<Engine::ParticleSystem> poof;
};

}  // namespace Orvane::Kelporia
