#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// Spins a bill's picture faster and faster, up to a top speed per axis, while enabled. The bill
// template has it disabled; a jump enables it.
class MoneyRotator final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "MoneyRotator"; }
    static void Reflect(Engine::TypeBuilder<MoneyRotator>& t) { t.Field("visuals", &MoneyRotator::visuals); }

    void Init(const Engine::Vector3& speed, const Engine::Vector3& velocity) {
        angularSpeed = speed;
        angularVelocity = velocity;
    }
    void Update() override;

    Engine::Handle<Engine::Transform> visuals;
    Engine::Vector3 angularVelocity{0.0f};  // degrees per second per axis
    Engine::Vector3 angularSpeed{0.0f};     // top speed per axis, degrees per second
};

}  // namespace Orvane::Kelporia
