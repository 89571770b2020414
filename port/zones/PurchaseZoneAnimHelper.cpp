/*
 * Forwards the hide animation's closing event to the linked zone, ignoring other event names and a
 * zone that is gone.
 */
#include "port/zones/PurchaseZoneAnimHelper.h"

#include "port/zones/PurchaseZoneBehavior.h"

namespace Orvane::Kelporia {

void PurchaseZoneAnimHelper::OnHideAnimEnded() {
    if (PurchaseZoneBehavior* zone = purchaseZone.get()) zone->OnHideAnimEnded();
}

void PurchaseZoneAnimHelper::OnAnimationEvent(const std::string& name) {
    if (name == HIDE_ENDED_EVENT) OnHideAnimEnded();
}

}  // namespace Orvane::Kelporia
