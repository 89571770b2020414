#pragma once
#include <memory>

#include "characters/workers/WorkerAction.h"
#include "engine/core/Event.h"
#include "framework/tween/TweenCase.h"

namespace Orvane::Kelporia {

// A seated candidate's idle: random idle clips every 2 to 15 seconds, and only the two waves
// while the player is close. Succeeds once the worker is hired.
class IdleAction : public WorkerAction {
public:
    float PLAYER_CLOSE_DISTANCE = 15.0f;  // metres, horizontal
    std::shared_ptr<TweenCase> waitingCase;  // the timer of the next idle clip
    bool isWaving = false;
    bool isPlayerClose = false;
    bool shouldWave = false;

    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

    // Whether a player at `playerPosition` counts as close to a worker at `workerPosition`.
    bool IsClose(const Engine::Vector3& workerPosition, const Engine::Vector3& playerPosition) const;

private:
    bool IsPlayerClose() const;
    void SetShouldWave(bool value);
    void PlayRandomIdle();
    void OnIdleEnded();
    void StopTimer();
    void Unsubscribe();

    Engine::Connection idleEnded_;
    WorkerBehavior* subscribedWorker_ = nullptr;
};

}  // namespace Orvane::Kelporia
