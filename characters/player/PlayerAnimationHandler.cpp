/*
 * Turns the two step events of the player's animation into PlayerBehavior::OnStep calls, with true
 * for the right foot and false for the left. Other event names are ignored.
 */
#include "characters/player/PlayerAnimationHandler.h"

#include "characters/player/PlayerBehavior.h"

namespace Orvane::Kelporia {

void PlayerAnimationHandler::LeftStepCallback() {
    if (PlayerBehavior* player = playerBehavior.get()) player->OnStep(false);
}

void PlayerAnimationHandler::RightStepCallback() {
    if (PlayerBehavior* player = playerBehavior.get()) player->OnStep(true);
}

void PlayerAnimationHandler::OnAnimationEvent(const std::string& name) {
    if (name == LEFT_STEP_EVENT)
        LeftStepCallback();
    else if (name == RIGHT_STEP_EVENT)
        RightStepCallback();
}

}  // namespace Orvane::Kelporia
