/*
 * Runs the tutorial step around one money can. LinkMoneycan has to come before StartTutorial,
 * which marks the saved record active, subscribes to the can's two events and hands it the linked
 * amount. With no live can it stops after marking the record. The reward event marks the record
 * finished, and each callback drops its own subscription.
 */
#include "progression/offers/MoneycanTutorial.h"

#include "framework/save/SaveController.h"
#include "progression/offers/MoneyRVBehavior.h"

namespace Orvane::Kelporia {

void MoneycanTutorial::Initialise() { LoadRecord(true); }

void MoneycanTutorial::LinkMoneycan(MoneyRVBehavior* can, int left) {
    moneyRV = can;
    amountLeft = left;
}

void MoneycanTutorial::StartTutorial() {
    // Everything below writes through saveData, so the record is loaded first.
    if (!isInitialised) Initialise();
    saveData->isActive = true;
    SaveController::MarkAsSaveIsRequired();
    MoneyRVBehavior* can = moneyRV.get();
    if (!can) return;
    // A can handed out earlier and never taken lets go of its subscriptions first.
    if (MoneyRVBehavior* old = subscribedCan.get()) {
        if (grantedConnection) old->OnRewardGrantedEvent.Remove(grantedConnection);
        if (hiddenConnection) old->OnHidden.Remove(hiddenConnection);
    }
    subscribedCan = can;
    hiddenConnection = can->OnHidden.Add(this, [this] { OnHidden(); });
    grantedConnection = can->OnRewardGrantedEvent.Add(this, [this] { OnRewardGranted(); });
    can->InitTutorial(amountLeft);
}

void MoneycanTutorial::OnRewardGranted() {
    saveData->isFinished = true;
    SaveController::MarkAsSaveIsRequired();
    if (MoneyRVBehavior* can = subscribedCan.get(); can && grantedConnection) can->OnRewardGrantedEvent.Remove(grantedConnection);
    // An empty connection makes the test in StartTutorial skip this removal on a later start.
    grantedConnection = {};
}

void MoneycanTutorial::OnHidden() {
    if (MoneyRVBehavior* can = subscribedCan.get(); can && hiddenConnection) can->OnHidden.Remove(hiddenConnection);
    hiddenConnection = {};
}

void MoneycanTutorial::Reflect(Engine::TypeBuilder<MoneycanTutorial>& t) {
    t.Field("tutorialId", &MoneycanTutorial::tutorialId);
}

}  // namespace Orvane::Kelporia
