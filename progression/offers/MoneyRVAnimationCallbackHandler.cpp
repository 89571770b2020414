/*
 * Passes the hide animation's end from the animated model to the money can, ignoring other event
 * names and a can that is gone.
 */
#include "progression/offers/MoneyRVAnimationCallbackHandler.h"

#include "progression/offers/MoneyRVBehavior.h"

namespace Orvane::Kelporia {

void MoneyRVAnimationCallbackHandler::OnHideAnimEnded() {
    if (MoneyRVBehavior* can = moneyRVBehavior.get()) can->OnHideAnimEnded();
}

void MoneyRVAnimationCallbackHandler::OnAnimationEvent(const std::string& name) {
    if (name == HIDE_ENDED_EVENT) OnHideAnimEnded();
}

}  // namespace Orvane::Kelporia
