#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class ShipBodyBehavior;

// Sits beside the hull's animator and hands the bridge clips' events to the hull.
class ShipAnimationHandler final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    const char* TypeName() const override { return "ShipAnimationHandler"; }

    Engine::Handle<ShipBodyBehavior> ship;

    void Initialise(ShipBodyBehavior* body) { ship = body; }
    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<ShipAnimationHandler>& t) { t.Field("ship", &ShipAnimationHandler::ship); }
};

}  // namespace Orvane::Kelporia
