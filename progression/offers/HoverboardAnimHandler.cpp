/*
 * Passes the event that marks the end of the hide animation on to the offer, and ignores events
 * with other names.
 */
#include "progression/offers/HoverboardAnimHandler.h"

#include "progression/offers/HoverboardRVBehavior.h"

namespace Orvane::Kelporia {

void HoverboardAnimHandler::OnHidden() {
    if (HoverboardRVBehavior* rv = rvBehavior.get()) rv->OnHoverHidden();
}

void HoverboardAnimHandler::OnAnimationEvent(const std::string& name) {
    if (name == HIDDEN_EVENT) OnHidden();
}

}  // namespace Orvane::Kelporia
