/*
 * Raises onPlayerEnteredFishingZone when the player enters the spot, either at once or after they
 * have stood still in it. The zone is switched off in Awake, grown in by Spawn and shrunk away by
 * Hide. At most one wait runs at a time, held in playerStopRoutine.
 */
#include "fishing/FishingZoneBehavior.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/offers/PlayerStandWatch.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;

void FishingZoneBehavior::Awake() { gameObject().SetActive(false); }

// Compares objects, so a collider on a child object of the player does not count.
bool FishingZoneBehavior::IsPlayer(const Engine::Collider& other) {
    const PlayerBehavior* player = PlayerBehavior::Instance();
    return player && &other.gameObject() == &player->gameObject();
}

void FishingZoneBehavior::OnTriggerEnter(Engine::Collider& other) {
    if (!IsPlayer(other)) return;
    if (!waitForPlayerToStop) {
        onPlayerEnteredFishingZone.Invoke();
        return;
    }
    // Entering again restarts the wait instead of adding a second one that would raise the event
    // twice.
    StopCoroutine(playerStopRoutine);
    playerStopRoutine = StartCoroutine(PlayerStopRoutine());
}

void FishingZoneBehavior::OnTriggerExit(Engine::Collider& other) {
    if (!IsPlayer(other)) return;
    // A player who merely walks through leaves before the wait ends and starts nothing.
    StopCoroutine(playerStopRoutine);
    playerStopRoutine.reset();
}

Engine::Routine FishingZoneBehavior::PlayerStopRoutine() {
    co_await WaitForPlayerToStandStill();
    // Cleared before the event, so listeners already see IsWaitingForPlayerToStop as false.
    playerStopRoutine.reset();
    onPlayerEnteredFishingZone.Invoke();
}

void FishingZoneBehavior::KillScale() {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
}

void FishingZoneBehavior::Spawn() {
    KillScale();
    gameObject().SetActive(true);
    transform().SetLocalScale(Engine::Vector3{0.0f});
    scaleCase = TE::DOScale(transform(), 1.0f, SPAWN_TIME)->SetEasing(Ease::Type::SineOut);
}

void FishingZoneBehavior::Hide() {
    KillScale();
    // Otherwise a player standing still while the zone shrinks could still start fishing.
    StopCoroutine(playerStopRoutine);
    playerStopRoutine.reset();
    Engine::Handle<FishingZoneBehavior> self(this);
    scaleCase = TE::DOScale(transform(), 0.0f, SPAWN_TIME)->SetEasing(Ease::Type::SineIn)->OnComplete([self] {
        if (FishingZoneBehavior* zone = self.get()) zone->gameObject().SetActive(false);
    });
}

void FishingZoneBehavior::Reflect(Engine::TypeBuilder<FishingZoneBehavior>& t) {
    t.Field("waitForPlayerToStop", &FishingZoneBehavior::waitForPlayerToStop);
}

}  // namespace Orvane::Kelporia::Fishing
