#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class PlayerBehavior;

// On the player model's animator: each foot touching the ground raises a puff of dust.
class PlayerAnimationHandler final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* LEFT_STEP_EVENT = "LeftStepCallback";
    static constexpr const char* RIGHT_STEP_EVENT = "RightStepCallback";
    const char* TypeName() const override { return "PlayerAnimationHandler"; }
    static void Reflect(Engine::TypeBuilder<PlayerAnimationHandler>&) {}

    Engine::Handle<PlayerBehavior> playerBehavior;  // handed over by the model's PlayerGraphics

    void LeftStepCallback();
    void RightStepCallback();
    void OnAnimationEvent(const std::string& name) override;
};

}  // namespace Orvane::Kelporia
