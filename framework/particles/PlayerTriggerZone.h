#pragma once
#include "engine/core/Behaviour.h"
#include "framework/core/SimpleCallback.h"

namespace Orvane {

// Reports the player's collider entering and leaving this object's trigger; other colliders
// are ignored.
class PlayerTriggerZone final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "PlayerTriggerZone"; }

    void Initialise(SimpleCallback enterCallback, SimpleCallback exitCallback);
    void Reset();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    SimpleCallback enterCallback;
    SimpleCallback exitCallback;
};

}  // namespace Orvane
