/*
 * Leads the player through the first fishing request in three saved stages. LinkFishingController
 * must supply the controller before StartTutorial, which otherwise logs an error and does nothing.
 * StartTutorial resumes at the stage in saveData, and from there the event handlers arm one
 * another: reaching the customer listens for fishing to start, the start listens for the finish,
 * and the finish listens for the money pickup. Stage changes are marked for saving. Delayed and
 * camera callbacks hold handles instead of the bare object, since the tutorial may be destroyed
 * before they run.
 */
#include "fishing/FishingTutorial.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "fishing/FishingController.h"
#include "fishing/FishingCustomerBehavior.h"
#include "fishing/FishingRequest.h"
#include "fishing/FishingRodPlaceBehavior.h"
#include "fishing/FishingTutorialSave.h"
#include "fishing/FishingZoneBehavior.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/analytics/AnalyticsController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/tutorials/TutorialArrowCase.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/UIGame.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia::Fishing {

void FishingTutorial::OnEnable() { TutorialController::RegisterTutorial(this); }

void FishingTutorial::OnDisable() { TutorialController::RemoveTutorial(this); }

void FishingTutorial::OnDestroy() { Unsubscribe(); }

// Before Initialise there is no record, and these getters then answer false, false and 0.
bool FishingTutorial::IsActive() const { return saveData && saveData->isActive; }
bool FishingTutorial::IsFinished() const { return saveData && saveData->isFinished; }
int FishingTutorial::Progress() const { return saveData ? saveData->progress : 0; }

void FishingTutorial::Initialise() {
    if (isInitialised) return;
    isInitialised = true;
    saveData = SaveController::GetSaveObject<FishingTutorialSave>(fmt::format(fmt::runtime(SAVE_IDENTIFIER), ToString(tutorialId)));
    // The fallback record keeps saveData non-null, which the stage handlers rely on: they use it
    // unchecked. It starts at stage 0 with no step reported.
    if (!saveData) {
        Engine::Debug::LogError("[Tutorial]: No save record for {}; it starts from its first stage", ToString(tutorialId));
        saveData = std::make_shared<FishingTutorialSave>();
    }
}

// Takes the controller's parts as they are at this moment; parts it gets later need another call.
// A null controller clears only the controller handle.
void FishingTutorial::LinkFishingController(FishingController* controller) {
    fishingController = controller;
    if (!controller) return;
    fishingCustomer = controller->FishingCustomer();
    fishingZone = controller->FishingZone();
    fishingRodPlace = controller->FishingRodPlace();
    gameUI = UIGame::Instance();
}

MoneyStackBehaviour* FishingTutorial::CustomerStack() const {
    FishingCustomerBehavior* customer = fishingCustomer.get();
    return customer ? customer->MoneyStack() : nullptr;
}

// Reports a step once per save, since only a number above the last one sent passes. With 2 stored
// after an interrupted catch, fishing again drops step 2, while finishing sends step 3 and stores
// it.
void FishingTutorial::SendProgressAnalytics(int tutorialProgress, const std::string& eventName) {
    if (saveData->lastAnalyticsProgressSent >= tutorialProgress) return;
    saveData->lastAnalyticsProgressSent = tutorialProgress;
    SaveController::MarkAsSaveIsRequired();
    AnalyticsController::OnFishingTutorial(eventName);
}

// Drops the handlers of all stages, whichever is current, so neither a restart nor the tutorial's
// destruction leaves one behind.
void FishingTutorial::Unsubscribe() {
    if (FishingController* controller = fishingController.get()) {
        controller->OnFishingStarted.Remove(this, &FishingTutorial::OnFishingStarted);
        controller->OnFishingFinished.Remove(this, &FishingTutorial::OnFishingFinished);
    }
    if (MoneyStackBehaviour* stack = CustomerStack()) stack->OnMoneyPickedUp().Remove(this, &FishingTutorial::OnMoneyPicked);
}

// Removes before adding, so that one pickup calls OnMoneyPicked once however often this runs.
void FishingTutorial::SubscribeMoneyPicked() {
    if (MoneyStackBehaviour* stack = CustomerStack()) {
        stack->OnMoneyPickedUp().Remove(this, &FishingTutorial::OnMoneyPicked);
        stack->OnMoneyPickedUp().Add(this, &FishingTutorial::OnMoneyPicked);
    }
}

void FishingTutorial::StartTutorial() {
    if (!isInitialised) Initialise();
    FishingController* controller = fishingController.get();
    if (!controller) {
        Engine::Debug::LogError("[Tutorial]: The fishing tutorial has no fishing controller");
        return;
    }
    saveData->isActive = true;
    SaveController::MarkAsSaveIsRequired();
    // Clears handlers from an earlier start; the stage below adds its own again, and a double one
    // would run its step twice.
    Unsubscribe();
    Engine::Handle<FishingTutorial> self(this);
    switch (saveData->progress) {
        case STAGE_TAKE_REQUEST: {
            SendProgressAnalytics(0, "TutorialStarted");
            Engine::GameObject* point = cameraCustomerPreviewPoint.get();
            FishingCustomerBehavior* customer = fishingCustomer.get();
            // Looks at the preview point if set, else at the customer, else at the tutorial's own
            // position.
            const Engine::Vector3 at = point ? point->transform().position()
                                             : (customer ? customer->transform().position() : transform().position());
            TutorialCamera::Focus(
                at, CUSTOMER_PREVIEW_TIME, {},
                [self] {
                    FishingTutorial* tutorial = self.get();
                    if (!tutorial) return;
                    if (PlayerTriggerZone* zone = tutorial->playerTriggerZone.get()) {
                        // The trigger zone is switched on only from this camera callback, so the
                        // request cannot be taken through it before then.
                        zone->gameObject().SetActive(true);
                        zone->Initialise([self] {
                            if (FishingTutorial* t = self.get()) t->OnPlayerCloseToCustomer();
                        }, {});
                    }
                    if (FishingCustomerBehavior* c = tutorial->fishingCustomer.get()) c->ActivateCharacter();
                },
                [self] {
                    FishingTutorial* tutorial = self.get();
                    if (FishingCustomerBehavior* c = tutorial ? tutorial->fishingCustomer.get() : nullptr)
                        c->RequestUIIndicator().DisableForceActivation();
                },
                true);
            break;
        }
        case STAGE_FISHING:
            controller->OnFishingStarted.Add(this, &FishingTutorial::OnFishingStarted);
            // A resumed stage 1 never passes through OnPlayerCloseToCustomer, so the one-fish
            // request worth 200 is set here again.
            controller->SetRequirements(FishingRequest(1, TUTORIAL_REQUEST_REWARD));
            ShowFishingSpot();
            break;
        default:
            SubscribeMoneyPicked();
            // Closed before the pay-out: the money is put on the stack so that the tutorial can end.
            if (MoneyStackBehaviour* stack = CustomerStack(); stack && stack->Amount() == 0) stack->AddMoney(TUTORIAL_REQUEST_REWARD);
            break;
    }
}

void FishingTutorial::ShowFishingSpot() {
    Engine::Handle<FishingTutorial> self(this);
    Engine::GameObject* point = cameraPierPreviewPoint.get();
    FishingZoneBehavior* zone = fishingZone.get();
    const Engine::Vector3 at = point ? point->transform().position() : (zone ? zone->transform().position() : transform().position());
    TutorialCamera::Focus(
        at, PIER_PREVIEW_TIME, {},
        [self] {
            FishingTutorial* tutorial = self.get();
            // The view may end after the catch is done; the stage is then 2 and an arrow to the
            // pier would mislead.
            if (!tutorial || tutorial->saveData->progress != STAGE_FISHING) return;
            FishingZoneBehavior* spot = tutorial->fishingZone.get();
            if (!spot) return;
            // An arrow from an earlier view is disabled before its handle is replaced, so that two
            // don't stand over the spot.
            if (tutorial->tutorialArrow) tutorial->tutorialArrow->Disable();
            tutorial->tutorialArrow =
                TutorialController::CreateTutorialArrow(spot->transform().position() + Engine::Vector3{0.0f, ARROW_HEIGHT, 0.0f});
            if (tutorial->tutorialArrow) tutorial->tutorialArrow->Show();
        },
        {}, true);
}

void FishingTutorial::OnPlayerCloseToCustomer() {
    // Takes the request only once: after the stage has moved to 1, further calls return here.
    if (saveData->progress != STAGE_TAKE_REQUEST) return;
    SendProgressAnalytics(1, "RequestActivated");
    FloatingJoystick::DisableJoystick();
    if (PlayerTriggerZone* zone = playerTriggerZone.get()) {
        zone->Reset();
        zone->gameObject().SetActive(false);
    }
    FishingController* controller = fishingController.get();
    if (!controller) return;
    controller->SetRequirements(FishingRequest(1, TUTORIAL_REQUEST_REWARD));
    if (UIGame* ui = gameUI.get()) ui->DisableFishingButton();
    // Must be set before the pier view is due, because ShowFishingSpot's callback creates the
    // arrow only in this stage.
    saveData->progress = STAGE_FISHING;
    SaveController::MarkAsSaveIsRequired();
    controller->OnFishingStarted.Add(this, &FishingTutorial::OnFishingStarted);
    Engine::Handle<FishingTutorial> self(this);
    Tween::DelayedCall(PIER_PREVIEW_DELAY, [self] {
        if (FishingTutorial* tutorial = self.get()) tutorial->ShowFishingSpot();
    });
}

// Swaps the start handler for the finish handler. The saved stage stays at 1, so quitting in the
// middle of a catch resumes with the request and the pier view.
void FishingTutorial::OnFishingStarted() {
    SendProgressAnalytics(2, "FishingStarted");
    FishingController* controller = fishingController.get();
    if (!controller) return;
    controller->OnFishingStarted.Remove(this, &FishingTutorial::OnFishingStarted);
    controller->OnFishingFinished.Add(this, &FishingTutorial::OnFishingFinished);
    if (tutorialArrow) tutorialArrow->Disable();
    tutorialArrow.reset();
}

void FishingTutorial::OnFishingFinished() {
    SendProgressAnalytics(3, "FishingFinished");
    if (FishingController* controller = fishingController.get())
        controller->OnFishingFinished.Remove(this, &FishingTutorial::OnFishingFinished);
    SubscribeMoneyPicked();
    // Opens the guard in OnMoneyPicked, which ignores pickups in earlier stages. From here a
    // restart goes to the default branch of StartTutorial.
    saveData->progress = STAGE_MONEY_PICKUP;
    SaveController::MarkAsSaveIsRequired();
}

void FishingTutorial::OnMoneyPicked() {
    if (saveData->progress != STAGE_MONEY_PICKUP) return;
    SendProgressAnalytics(4, "TutorialFinished");
    if (tutorialArrow) tutorialArrow->Hide();
    tutorialArrow.reset();
    saveData->isFinished = true;
    SaveController::MarkAsSaveIsRequired();
    // Regular requests are activated only now, after the tutorial's own request has been paid and
    // collected.
    if (FishingController* controller = fishingController.get()) controller->RequestSpawner().Activate();
    if (MoneyStackBehaviour* stack = CustomerStack()) stack->OnMoneyPickedUp().Remove(this, &FishingTutorial::OnMoneyPicked);
    // The stand's handle is copied, so the stand still appears if the tutorial itself is destroyed
    // during the half-second delay.
    Engine::Handle<FishingRodPlaceBehavior> stand = fishingRodPlace;
    Tween::DelayedCall(ROD_STAND_DELAY, [stand] {
        if (FishingRodPlaceBehavior* place = stand.get()) place->Show(false);
    });
}

// Marks the record finished without touching the stage, the handlers or the request spawner;
// OnMoneyPicked does the full ending.
void FishingTutorial::FinishTutorial() {
    if (!isInitialised) Initialise();
    saveData->isFinished = true;
    SaveController::MarkAsSaveIsRequired();
}

// The last reported step is kept, so a replay does not send the same analytics again. The stage
// takes effect at the next StartTutorial.
void FishingTutorial::ResetTutorial() {
    if (!isInitialised) Initialise();
    saveData->isFinished = false;
    saveData->progress = STAGE_TAKE_REQUEST;
    SaveController::MarkAsSaveIsRequired();
}

void FishingTutorial::Reflect(Engine::TypeBuilder<FishingTutorial>& t) {
    t.Field("tutorialId", &FishingTutorial::tutorialId)
        .Field("playerTriggerZone", &FishingTutorial::playerTriggerZone)
        .Field("cameraCustomerPreviewPoint", &FishingTutorial::cameraCustomerPreviewPoint)
        .Field("cameraPierPreviewPoint", &FishingTutorial::cameraPierPreviewPoint)
        .Field("cameraFishingRodsPoint", &FishingTutorial::cameraFishingRodsPoint);
}

}  // namespace Orvane::Kelporia::Fishing
