#pragma once
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class PurchaseZoneBehavior;

// On a zone's animated child: passes the event at the end of the hide animation to the zone.
class PurchaseZoneAnimHelper final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* HIDE_ENDED_EVENT = "OnHideAnimEnded";

    const char* TypeName() const override { return "PurchaseZoneAnimHelper"; }

    Engine::Handle<PurchaseZoneBehavior> purchaseZone;

    void OnHideAnimEnded();
    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<PurchaseZoneAnimHelper>& t) {
        t.Field("purchaseZone", &PurchaseZoneAnimHelper::purchaseZone);
    }
};

}  // namespace Orvane::Kelporia
