/*
 * Filters trigger events by the player tag and forwards them to two stored callbacks, either of
 * which may be empty.
 */
#include "framework/particles/PlayerTriggerZone.h"

#include "engine/physics/Collider.h"
#include "framework/particles/PhysicsHelper.h"

namespace Orvane {

void PlayerTriggerZone::Initialise(SimpleCallback enter, SimpleCallback exit) {
    enterCallback = std::move(enter);
    exitCallback = std::move(exit);
}

// After this, player events are dropped until Initialise supplies callbacks again.
void PlayerTriggerZone::Reset() {
    enterCallback = nullptr;
    exitCallback = nullptr;
}

void PlayerTriggerZone::OnTriggerEnter(Engine::Collider& other) {
    if (other.CompareTag(PhysicsHelper::TAG_PLAYER) && enterCallback) enterCallback();
}

void PlayerTriggerZone::OnTriggerExit(Engine::Collider& other) {
    if (other.CompareTag(PhysicsHelper::TAG_PLAYER) && exitCallback) exitCallback();
}

}  // namespace Orvane
