/*
 * Shows and hides the zone by switching its object on or off, with animator triggers for the
 * animated variants.
 */
#include "port/level/NextLevelZone.h"

#include "engine/core/GameObject.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"

namespace Orvane::Kelporia {

void NextLevelZone::Show(bool immediately) {
    gameObject().SetActive(true);
    if (immediately) return;
    if (Engine::Animator* a = animator.get()) a->SetTrigger(SPAWN_HASH);
}

void NextLevelZone::Hide(bool immediately) {
    Engine::Animator* a = animator.get();
    // Without a running controller the hide clip's end event would not arrive and the zone would
    // stay active, so it is switched off directly.
    if (immediately || !a || !a->controller()) {
        gameObject().SetActive(false);
        return;
    }
    a->SetTrigger(HIDE_HASH);
}

void NextLevelZone::Reflect(Engine::TypeBuilder<NextLevelZone>& t) {
    t.Field("purchasePoint", &NextLevelZone::purchasePoint).Field("animator", &NextLevelZone::animator);
}

}  // namespace Orvane::Kelporia
