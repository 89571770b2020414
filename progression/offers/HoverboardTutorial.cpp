/*
 * Drives the free first ride by listening to the offer that the spawner places. LinkHoverboard has
 * to come before StartTutorial, which subscribes to the linked offer and puts it in tutor mode. A
 * granted ride marks the saved record finished, while an offer that merely hides leaves it
 * unfinished, so the next one is free again.
 */
#include "progression/offers/HoverboardTutorial.h"

#include "framework/save/SaveController.h"
#include "progression/offers/HoverboardRVBehavior.h"

namespace Orvane::Kelporia {

void HoverboardTutorial::Initialise() { LoadRecord(true); }

void HoverboardTutorial::LinkHoverboard(HoverboardRVBehavior* rv) { hoverRV = rv; }

void HoverboardTutorial::Unsubscribe() {
    if (HoverboardRVBehavior* old = subscribedRV.get()) {
        if (grantedConnection) old->OnRewardGrantedEvent.Remove(grantedConnection);
        if (hiddenConnection) old->OnHidden.Remove(hiddenConnection);
    }
    grantedConnection = {};
    hiddenConnection = {};
    subscribedRV.reset();
}

void HoverboardTutorial::StartTutorial() {
    if (!isInitialised) Initialise();
    saveData->isActive = true;
    SaveController::MarkAsSaveIsRequired();
    HoverboardRVBehavior* rv = hoverRV.get();
    // Without a linked offer the tutorial is still recorded as active, but nothing is subscribed.
    if (!rv) return;
    // The same offer object comes back each time: it is never subscribed twice.
    Unsubscribe();
    subscribedRV = rv;
    hiddenConnection = rv->OnHidden.Add(this, [this] { OnHidden(); });
    grantedConnection = rv->OnRewardGrantedEvent.Add(this, [this] { OnRewardGranted(); });
    rv->SetTutor();
}

void HoverboardTutorial::OnRewardGranted() {
    saveData->isFinished = true;
    SaveController::MarkAsSaveIsRequired();
    // Clearing the connection after the removal lets a later Unsubscribe skip it.
    if (HoverboardRVBehavior* rv = subscribedRV.get(); rv && grantedConnection) rv->OnRewardGrantedEvent.Remove(grantedConnection);
    grantedConnection = {};
}

void HoverboardTutorial::OnHidden() {
    // The granted connection stays until a grant or the next Unsubscribe.
    if (HoverboardRVBehavior* rv = subscribedRV.get(); rv && hiddenConnection) rv->OnHidden.Remove(hiddenConnection);
    hiddenConnection = {};
}

void HoverboardTutorial::ResetTutorial() {
    if (!isInitialised) Initialise();
    saveData->isFinished = false;
    SaveController::MarkAsSaveIsRequired();
}

void HoverboardTutorial::Reflect(Engine::TypeBuilder<HoverboardTutorial>& t) {
    t.Field("tutorialId", &HoverboardTutorial::tutorialId);
}

}  // namespace Orvane::Kelporia
