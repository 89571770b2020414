#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class HoverboardAnimationHandler;

// The board under the riding player. It follows the player's carrying and pace, and leaves by
// its hide animation, whose end removes it.
class HoverboardBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "HoverboardBehavior"; }
    static void Reflect(Engine::TypeBuilder<HoverboardBehavior>& t);

    static constexpr const char* RUN = "Run";
    static constexpr const char* IS_CATTYING = "Is Carrying";
    static constexpr const char* MOVEMENT_MULTIPLIER = "Movement Multiplier";
    static constexpr const char* CARRYING_ANIMATION = "Carrying";
    static constexpr const char* MOVEMENT_ANIMATION = "Movement";

    Engine::Handle<Engine::Animator> animator;

    void Awake() override;

    // Plays the hide animation; without an animator and its relay nothing would end it, so the
    // board goes at once.
    void Hide();
    void SetCarrying(bool isCarrying);
    void SetMovementMultiplier(float multiplier);
    // Restarts the idle state for the carrying state (after the player's look changed).
    void ResetFloatingAnimation(bool isCarrying);
    // The end of the hide animation: the board is removed.
    void Hidden();

    bool IsHiding() const { return isHiding; }

private:
    bool isHiding = false;
    Engine::Handle<HoverboardAnimationHandler> relay;
};

}  // namespace Orvane::Kelporia
