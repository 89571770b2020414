/*
 * Passes the event that marks the end of the hide animation on to the board, and ignores events
 * with other names.
 */
#include "progression/offers/HoverboardAnimationHandler.h"

#include "progression/offers/HoverboardBehavior.h"

namespace Orvane::Kelporia {

void HoverboardAnimationHandler::OnHidden() {
    if (HoverboardBehavior* board = hoverboard.get()) board->Hidden();
}

void HoverboardAnimationHandler::OnAnimationEvent(const std::string& name) {
    if (name == HIDDEN_EVENT) OnHidden();
}

}  // namespace Orvane::Kelporia
