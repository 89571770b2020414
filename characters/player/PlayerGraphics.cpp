/*
 * Ties one player model to its player: Inititalise stores the player and hands it on to the
 * model's animation handler, and named animation events are then turned into calls on that player.
 * Each handle is tested before use, so a model without a handler or player skips that step.
 */
#include "characters/player/PlayerGraphics.h"

#include "characters/player/PlayerAnimationHandler.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"

namespace Orvane::Kelporia {

void PlayerGraphics::Inititalise(PlayerBehavior* player) {
    playerBehavior = player;
    // A handle already filled, by a template or an earlier call, is kept; only an empty one is
    // searched for among the children.
    if (!animator.get()) animator = gameObject().GetComponentInChildren<Engine::Animator>(true);
    if (!playerAnimationHandler.get()) playerAnimationHandler = gameObject().GetComponentInChildren<PlayerAnimationHandler>(true);
    if (PlayerAnimationHandler* handler = playerAnimationHandler.get()) handler->playerBehavior = player;
}

void PlayerGraphics::OnHoverboardAlmostHidden() {
    if (PlayerBehavior* player = playerBehavior.get()) player->OnHoverboardAlmostHidden();
}

// Names are matched by exact text and others are ignored. The hidden event is accepted but has an
// empty handler.
void PlayerGraphics::OnAnimationEvent(const std::string& name) {
    if (name == HOVERBOARD_ALMOST_HIDDEN_EVENT)
        OnHoverboardAlmostHidden();
    else if (name == HOVERBOARD_HIDDEN_EVENT)
        OnHoverboardHidden();
}

void PlayerGraphics::Reflect(Engine::TypeBuilder<PlayerGraphics>& t) {
    t.Field("storageHolderTransform", &PlayerGraphics::storageHolderTransform)
        .Field("jetpackHolderTransform", &PlayerGraphics::jetpackHolderTransform)
        .Field("playerAnimationHandler", &PlayerGraphics::playerAnimationHandler)
        .Field("animator", &PlayerGraphics::animator)
        .Field("leftFootBone", &PlayerGraphics::leftFootBone)
        .Field("rightFootBone", &PlayerGraphics::rightFootBone);
}

}  // namespace Orvane::Kelporia
