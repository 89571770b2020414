#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class WaterStreamBehavior;

// A single water drop that flies on its own and goes out on its first contact.
class WaterParticleBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "WaterParticleBehavior"; }
    static void Reflect(Engine::TypeBuilder<WaterParticleBehavior>& t);

    Engine::Vector3 velocity{0.0f};  // metres per second

    void Init(WaterStreamBehavior* stream, const Engine::Vector3& position, const Engine::Vector3& velocity);
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    WaterStreamBehavior* Stream() const { return stream.get(); }

private:
    Engine::Handle<WaterStreamBehavior> stream;
};

}  // namespace Orvane::Kelporia
