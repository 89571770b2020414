#pragma once
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace Orvane {

// Deactivates its object `delay` seconds of game time after each activation. Deactivation
// ends the waiting routine, so an earlier countdown never cuts a later one short.
class DelayedObjectDisabler final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "DelayedObjectDisabler"; }
    static void Reflect(Engine::TypeBuilder<DelayedObjectDisabler>& t);

    void OnEnable() override;

    float delay = 0;  // seconds, >= 0

private:
    Engine::Routine DisableAfterDelay();
};

}  // namespace Orvane
