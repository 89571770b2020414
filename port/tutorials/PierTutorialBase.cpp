/*
 * Links a tutorial's saved record to the step being played and supplies the arrow, camera and zone
 * helpers those steps use. StartTutorial hands the saved stage to the derived class's EnterStage,
 * while SetProgress only stores a stage and requests a save, so a handler that moves on must set
 * up the next step itself.
 */
#include "port/tutorials/PierTutorialBase.h"

#include "framework/save/SaveController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/tutorials/TutorialArrowCase.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia {

void PierTutorialBase::Initialise() { LoadRecord(true); }

void PierTutorialBase::StartTutorial() {
    if (!isInitialised) Initialise();
    saveData->isActive = true;
    SaveController::MarkAsSaveIsRequired();
    EnterStage(saveData->progress);
}

void PierTutorialBase::SetProgress(int stage) {
    saveData->progress = stage;
    SaveController::MarkAsSaveIsRequired();
}

void PierTutorialBase::HideArrow() {
    if (!activeArrowCase) return;
    activeArrowCase->Hide();
    activeArrowCase.reset();
}

void PierTutorialBase::ShowArrowAbove(const Engine::Vector3& position, float height) {
    // Only one arrow is tracked, so the old one is hidden before its pointer is overwritten.
    HideArrow();
    activeArrowCase = TutorialController::CreateTutorialArrow(position + Engine::Vector3{0.0f, height, 0.0f});
    if (activeArrowCase) activeArrowCase->Show();
}

void PierTutorialBase::Focus(const Engine::Vector3& position, float freezeTime, SimpleCallback onArrived,
                             SimpleCallback onDone) {
    TutorialCamera::Focus(position, freezeTime, nullptr, std::move(onArrived), std::move(onDone), true);
}

void PierTutorialBase::ActivateZone(UpgradePurchaseZoneBehavior* zone, bool highlight) {
    // Null is accepted because camera callbacks pass handles that may have expired by then.
    if (!zone) return;
    zone->ActivateFromProgress();
    if (highlight) zone->PlayHightlightParticle();
}

void PierTutorialBase::DisableZone(UpgradePurchaseZoneBehavior* zone) {
    if (zone) zone->DisableZone();
}

}  // namespace Orvane::Kelporia
