#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia::Fishing {

// The marked spot on the pier: the player who stops in it starts fishing.
class FishingZoneBehavior final : public Engine::Behaviour {
public:
    static constexpr float SPAWN_TIME = 0.5f;  // seconds of the show and hide tweens

    const char* TypeName() const override { return "FishingZoneBehavior"; }
    static void Reflect(Engine::TypeBuilder<FishingZoneBehavior>& t);

    bool waitForPlayerToStop = true;
    Engine::Event<> onPlayerEnteredFishingZone;

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void Spawn();
    void Hide();
    bool IsWaitingForPlayerToStop() const { return !playerStopRoutine.expired(); }

private:
    Engine::Routine PlayerStopRoutine();
    static bool IsPlayer(const Engine::Collider& other);
    void KillScale();

    Engine::RoutineHandle playerStopRoutine;
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Orvane::Kelporia::Fishing
