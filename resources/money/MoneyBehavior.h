#pragma once
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/TweenCase.h"
#include "resources/money/MoneyRotator.h"

namespace Orvane::Kelporia {

// One bill of a money stack: its picture, its spin and its landing and jumping animations.
class MoneyBehavior final : public Engine::Behaviour {
public:
    static constexpr float SHMIAK_TIME = 0.5f;  // seconds the animator stays on for a landing

    const char* TypeName() const override { return "MoneyBehavior"; }
    static void Reflect(Engine::TypeBuilder<MoneyBehavior>& t) {
        t.Field("visuals", &MoneyBehavior::visuals).Field("rotator", &MoneyBehavior::rotator);
    }

    void Awake() override;

    // The landing: the animator plays "Shmiak" and is switched off again shortly after.
    void Shmiak();
    void Jump();
    void StartJumpRotation();
    // Tells the interface that a bill left the world here, from its visuals.
    void SpawnMoneyUI();
    void EndJump();

    Engine::Animator* GetAnimator() const { return animator.get(); }
    static Engine::Event<const Engine::Vector3&>& OnMoneyUISpawned() { return onMoneyUISpawned_; }

    Engine::Handle<Engine::Transform> visuals;
    Engine::Handle<MoneyRotator> rotator;

private:
    Engine::Handle<Engine::Animator> animator;
    std::shared_ptr<TweenCase> disableCase;

    static inline Engine::Event<const Engine::Vector3&> onMoneyUISpawned_;
};

}  // namespace Orvane::Kelporia
