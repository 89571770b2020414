/*
 * Carries out one ship-part choice at a time, with its state in static fields. StartChoice queues
 * a request or hands it to Begin, which holds the ship at its dock, points the camera at it and
 * takes the automatic or the window path. Either path installs a part, refills the cargo and then
 * calls the zone back with the index of the choice. The camera's last callback runs Finish, which
 * ends the choice and begins the next waiting one.
 */
#include "port/shipchoice/ShipUpgradeManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "port/level/PierBehavior.h"
#include "port/shipchoice/ShipUpgradeUI.h"
#include "port/ships/ShipBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"

namespace Orvane::Kelporia {

void ShipUpgradeManager::Awake() { instance = this; }

void ShipUpgradeManager::Start() {
    if (!upgradeUI) upgradeUI = UIController::GetPage<ShipUpgradeUI>();
}

void ShipUpgradeManager::OnDestroy() {
    // A newer manager may already have taken the slot in its Awake, so only the current holder
    // clears it.
    if (instance.get() == this) instance.reset();
}

void ShipUpgradeManager::RegisterShip(ShipBehavior* registered, UpgradeType type) { ships[type] = registered; }

ShipBehavior* ShipUpgradeManager::GetShip(UpgradeType type) {
    auto it = ships.find(type);
    return it == ships.end() ? nullptr : it->second.get();
}

// Looks the page up again while the handle is empty, which covers a choice begun before Start or
// after Reset.
ShipUpgradeUI* ShipUpgradeManager::FindUpgradeUI() {
    if (!upgradeUI) upgradeUI = UIController::GetPage<ShipUpgradeUI>();
    return upgradeUI.get();
}

void ShipUpgradeManager::StartChoice(ShipUpgrade* shipUpgrade, SimpleIntCallback onMadeChoice) {
    Request request{shipUpgrade, std::move(onMadeChoice)};
    // A second purchase while a choice is open would take over the first one's ship and zone.
    if (isChoiceRunning) {
        waitingChoices.push_back(std::move(request));
        return;
    }
    Begin(std::move(request));
}

void ShipUpgradeManager::Skip(Request& request) {
    isChoiceRunning = false;
    if (request.onMadeChoice)
        Engine::Fault::Guard("ship part choice", nullptr, [&] { request.onMadeChoice(0); });
}

void ShipUpgradeManager::Begin(Request request) {
    ShipUpgrade* shipUpgrade = request.upgrade;
    // Each lookup tolerates a missing upgrade, so the checks below can report the first missing
    // piece: the upgrade, then the ship, then the choices.
    ShipStage* current = shipUpgrade ? shipUpgrade->GetCurrentStage() : nullptr;
    ShipBehavior* registered = shipUpgrade ? GetShip(shipUpgrade->upgradeType) : nullptr;
    if (!shipUpgrade) {
        Engine::Debug::LogError("[Ship Upgrade Manager]: Choice started without a ship upgrade!");
    } else if (!registered) {
        Engine::Debug::LogError("[Ship Upgrade Manager]: Ship with type {} isn't registered!",
                                UpgradeTypeName(shipUpgrade->upgradeType));
    } else if (!current || current->choiceData.empty()) {
        Engine::Debug::LogError("[Ship Upgrade Manager]: Stage {} of {} has no choices!", shipUpgrade->UpgradeLevel(),
                                UpgradeTypeName(shipUpgrade->upgradeType));
        // Clearing the ship sends a stage without choices down the same skip path as the other two
        // errors.
        registered = nullptr;
    }
    if (!registered) {
        // The zone still completes, so its ship and the purchase queue do not freeze.
        Skip(request);
        // Requests that cannot run are passed over by recursion: with two of them ahead of a good
        // one, Begin nests twice and the third call starts the choice.
        if (!waitingChoices.empty()) {
            Request next = std::move(waitingChoices.front());
            waitingChoices.pop_front();
            Begin(std::move(next));
        }
        return;
    }

    isChoiceRunning = true;
    upgrade = shipUpgrade;
    buyingPointOnMadeChoice = std::move(request.onMadeChoice);
    stage = current;
    ship = registered;
    // Compared before the install, because ChangeFishIfNew uses the answer after the part is on
    // the ship.
    newFish = registered->Resource() != current->basicResource;
    // From here the ship cannot depart until ResetResources allows it again.
    const Engine::Vector3 target = registered->StartUpgrade();

    ShipUpgradeUI* window = current->isAutomatic ? nullptr : FindUpgradeUI();
    if (!current->isAutomatic && !window)
        Engine::Debug::LogError("[Ship Upgrade Manager]: Ship upgrade window is missing, the first choice is installed!");
    if (!window) {
        // The install comes 0.5 seconds into the 1.5 seconds the camera holds, so the new part
        // appears while the ship is in view.
        TutorialCamera::Focus(
            target, AUTOMATIC_FREEZE_TIME, nullptr,
            [] { Tween::DelayedCall(AUTOMATIC_INSTALL_DELAY, [] { AutomaticInstall(); }); },
            [shipUpgrade] { Finish(shipUpgrade); }, true);
        return;
    }
    // Handlers still connected from an earlier choice would run beside the new ones and handle one
    // tap twice.
    Unsubscribe();
    madeChoiceConnection = window->OnMadeChoice.Add([](const ShipPartData& data) { OnChosenPart(data); });
    // The window previews its first card by itself at the end of its show routine, so this handler
    // has to be connected by then.
    triedChoiceConnection = window->OnTriedChoice.Add([](const ShipPartData& data) { OnTriedPart(data); });
    window->Open(*shipUpgrade, newFish);
    // OnChosenPart ends this focus through Unfreeze. The upgrade is captured, so Finish does not
    // depend on the static field.
    TutorialCamera::Focus(target, -1, nullptr, nullptr, [shipUpgrade] { Finish(shipUpgrade); }, true);
}

// Belongs between InstallShipPart and ResetResources, so the pier hears of the new fish before the
// cargo is refilled.
void ShipUpgradeManager::ChangeFishIfNew() {
    if (!newFish || !upgrade) return;
    ShipBehavior* s = ship.get();
    PierBehavior* pier = s ? s->Pier() : nullptr;
    if (ShipStage* now = upgrade->GetCurrentStage(); pier && now) pier->OnBasicResourceChanged(now->basicResource);
}

void ShipUpgradeManager::AutomaticInstall() {
    ShipBehavior* s = ship.get();
    if (s && stage && !stage->choiceData.empty()) {
        s->InstallShipPart(stage->choiceData[0]);
        ChangeFishIfNew();
        s->ResetResources();
    }
    // Called even when the ship is gone, so the zone still completes. Moving the callback to a
    // local first keeps the running call apart from the static field, which the next Begin
    // overwrites.
    if (auto done = std::move(buyingPointOnMadeChoice)) done(0);
}

void ShipUpgradeManager::OnTriedPart(const ShipPartData& data) {
    if (ShipBehavior* s = ship.get()) s->TryShipPart(data);
}

void ShipUpgradeManager::Unsubscribe() {
    if (ShipUpgradeUI* window = upgradeUI.get()) {
        window->OnMadeChoice.Remove(madeChoiceConnection);
        window->OnTriedChoice.Remove(triedChoiceConnection);
    }
    madeChoiceConnection = {};
    triedChoiceConnection = {};
}

void ShipUpgradeManager::OnChosenPart(const ShipPartData& data) {
    // Disconnecting first makes the first taken part final: another tap while the window closes no
    // longer arrives here.
    Unsubscribe();
    int index = -1;
    if (stage) {
        const auto& choices = stage->choiceData;
        // Matched by address, so two choices with equal contents keep their own indices. This
        // works because the window gives its cards references into this same vector.
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (&choices[i] == &data) index = static_cast<int>(i);
    }
    if (index < 0) {
        // Only a choice of the stage on sale may be recorded.
        Engine::Debug::LogError("[Ship Upgrade Manager]: Chosen part is not a choice of the stage, the first is taken!");
        index = 0;
    }
    const ShipPartData& chosen = stage->choiceData[static_cast<std::size_t>(index)];
    ShipBehavior* s = ship.get();
    if (s) {
        s->InstallShipPart(chosen);
        ChangeFishIfNew();
        s->ResetResources();
    }
    TutorialCamera::Unfreeze();
    if (ShipUpgradeUI* window = upgradeUI.get()) window->Hide();
    // The zone raises the upgrade, which stops the ship's movement; an empty cargo's departure
    // therefore starts only after it, so the ship completes its cycle.
    if (auto done = std::move(buyingPointOnMadeChoice)) done(index);
    if (s && s->IsEmpty()) s->DepartPier();
}

void ShipUpgradeManager::GrantExperience(ShipUpgrade* finished) {
    if (!finished) return;
    if (ShipStage* now = finished->GetCurrentStage(); now && now->xpAmount > 0)
        ExperienceController::GainXPPoints(now->xpAmount);
}

// Experience is granted while the flag is still up, so a purchase it sets off joins the queue and
// is picked up below.
void ShipUpgradeManager::Finish(ShipUpgrade* finished) {
    GrantExperience(finished);
    isChoiceRunning = false;
    if (waitingChoices.empty()) return;
    Request next = std::move(waitingChoices.front());
    waitingChoices.pop_front();
    Begin(std::move(next));
}

void ShipUpgradeManager::Reset() {
    // Has to come before the window handle is reset, since Unsubscribe reaches the window through
    // it. Callbacks still waiting are dropped without being called.
    Unsubscribe();
    ships.clear();
    upgradeUI.reset();
    ship.reset();
    buyingPointOnMadeChoice = nullptr;
    upgrade = nullptr;
    stage = nullptr;
    newFish = false;
    isChoiceRunning = false;
    waitingChoices.clear();
}

}  // namespace Orvane::Kelporia
