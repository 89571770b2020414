/*
 * Turns experience gains into saved points, level-ups and opened locks. A gain is saved at once,
 * but the level rises only when the interface's animation calls back; then a panel is shown, and
 * the tutorial camera flies to the lock's badge before its objects open. Purchases, the hoverboard
 * and the seagull offer are paused from the gain that reaches the threshold until that sequence
 * ends. Static methods go through instance_, and most fall back to a default without it.
 */
#include "progression/experience/ExperienceController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TypeBuilder.h"
#include "characters/player/PlayerBehavior.h"
#include "framework/save/SaveController.h"
#include "integration/analytics/AnalyticsController.h"
#include "integration/console/VantorConsoleController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/ui/FloatingTextController.h"
#include "progression/ui/UIGame.h"

namespace Orvane::Kelporia {

void ExperienceController::Awake() { instance_ = this; }

void ExperienceController::OnDestroy() {
    // Another controller may have registered since; its registration must stay.
    if (instance_.get() == this) instance_.reset();
}

int ExperienceController::FLOATING_TEXT_HASH() {
    static const int hash = FloatingTextController::GetHash("Stars");
    return hash;
}

void ExperienceController::Init() {
    // Set here as well as in Awake, so the static getters already answer for this controller when
    // the interface is initialised below, whichever ran first.
    instance_ = this;
    // A record that cannot be had (logged by the save system) still lets the game run.
    save = SaveController::GetSaveObject<ExperienceSave>(SAVE_KEY);
    if (!save) save = std::make_shared<ExperienceSave>();
    if (!database) {
        Engine::Debug::LogError("[Experience]: The experience database is not assigned");
        database = std::make_shared<ExperienceDatabase>();
    }
    database->Init();
    // An interface assigned in data wins; the world is searched only when there is none. It may
    // still be missing afterwards, so every use checks the handle.
    if (!expUI) expUI = gameObject().world().FindObjectOfType<ExperienceUIController>(true);
    if (ExperienceUIController* ui = expUI.get()) ui->Init(*this);
}

const ExperienceLevelData& ExperienceController::CurrentLevelData() const { return database->Row(CurrentLevel()); }

const ExperienceLevelData& ExperienceController::NextLevelData() const { return database->Row(CurrentLevel() + 1); }

int ExperienceController::CurrentLevel() {
    ExperienceController* c = instance_.get();
    return c && c->save ? c->save->currentLevel : 1;
}

void ExperienceController::SetCurrentLevel(int level) {
    if (ExperienceController* c = instance_.get(); c && c->save) c->save->currentLevel = level;
}

int ExperienceController::ExperiencePoints() {
    ExperienceController* c = instance_.get();
    return c && c->save ? c->save->currentExperiencePoints : 0;
}

void ExperienceController::SetExperiencePoints(int points) {
    if (ExperienceController* c = instance_.get(); c && c->save) c->save->currentExperiencePoints = points;
}

// Levels count from 1, so with 10 rows level 10 is the last. Reporting the maximum when there is
// no controller or database also keeps callers from asking for a next row.
bool ExperienceController::IsMax() {
    ExperienceController* c = instance_.get();
    return !c || !c->database || CurrentLevel() >= c->database->RowsCount();
}

// Without a controller (the balancing simulator buys upgrades without one) gains are dropped.
void ExperienceController::GainXPPoints(int amount) {
    if (ExperienceController* c = instance_.get(); c && c->save && c->database) c->Gain(amount);
}

void ExperienceController::Gain(int amount) {
    // Points go into the save object before the animation, so the gain counts even if the
    // animation never completes.
    save->currentExperiencePoints += amount;
    const Engine::Vector3 playerPosition = PlayerBehavior::Position();
    FloatingTextController::SpawnFloatingText(FLOATING_TEXT_HASH(), "+" + std::to_string(amount),
                                              playerPosition + Engine::Vector3(3, 6, 0));
    // Paused already here, not at the level-up, so nothing can be bought while the animation is
    // still playing.
    if (!IsMax() && save->currentExperiencePoints >= NextLevelData().experienceRequired) SetLevelUpPauses(true);
    // The callback may outlive this object, so it holds a handle and does nothing once the
    // controller is gone.
    Engine::Handle<ExperienceController> self(this);
    auto completion = [self] {
        if (ExperienceController* c = self.get()) c->CompleteGain();
    };
    if (ExperienceUIController* ui = expUI.get())
        ui->PlayXpGainedAnimation(amount, playerPosition, completion);
    else
        completion();
    onExperienceGained_.Invoke();
}

void ExperienceController::CompleteGain() {
    // Checked again because several gains can be in flight: the first to complete takes the level,
    // and the next is measured against the following threshold. IsMax comes first, since the last
    // level has no next row.
    if (IsMax() || save->currentExperiencePoints < NextLevelData().experienceRequired) return;
    // Points are not reduced, so experienceRequired is a running total. With totals of 100 and 250
    // for levels 2 and 3, going from 0 to 300 gives level 2 now and level 3 when another gain
    // completes.
    save->currentLevel += 1;  // one level per completed gain, however many thresholds were passed
    ExperienceUIController* ui = expUI.get();
    if (ui) ui->UpdateUI(false, {});
    Engine::Handle<ExperienceController> self(this);
    // Each of the three branches must lead to the pauses being lifted: the panel's callback does
    // it through OnNewLevelPanelClosed, the others directly or by calling that method here.
    if (ui && VantorConsoleController::isUIActive) {
        ui->ShowNewLevelPanel(CurrentLevelData(), [self] {
            if (ExperienceController* c = self.get()) c->OnNewLevelPanelClosed();
        });
    } else if (ui) {
        // With the interface switched off the level opens its lock at once.
        UnlockAtOnce();
        SetLevelUpPauses(false);
    } else {
        OnNewLevelPanelClosed();
    }
    // Reported after whichever branch ran, not from the panel's callback, so listeners must not
    // assume that the new level's objects are open yet.
    AnalyticsController::OnNewLevelReached(CurrentLevel());
    onLevelIncreased_.Invoke();
}

void ExperienceController::OnNewLevelPanelClosed() {
    if (ExperienceUIController* ui = expUI.get()) ui->UpdateUI(false, {});
    const LockedByXPItem item = CurrentLevelData().lockedItem;
    LockedByXPIndicator* badge = item == LockedByXPItem::None ? nullptr : LockedByXPIndicator::GetIndicator(item);
    if (!badge) {
        // No lock or no badge means no focus, so the pauses are lifted here instead of in its
        // callback.
        SetLevelUpPauses(false);
        return;
    }
    // The camera shows the first badge; every object behind the lock opens.
    TutorialCamera::Focus(
        badge->transform().position(), badge->FocusTime(), {},
        [item] {
            // Runs when the camera reaches the badge, so the objects open in view. If another
            // focus is running, this one is queued and the unlocking waits with it.
            LockedByXPIndicator::UnlockObjects(item);
            SetLevelUpPauses(false);
        },
        {}, true);
}

void ExperienceController::UnlockAtOnce() {
    const LockedByXPItem item = CurrentLevelData().lockedItem;
    if (item != LockedByXPItem::None) LockedByXPIndicator::UnlockObjects(item);
}

void ExperienceController::SetLevelDev(int level) {
    ExperienceController* c = instance_.get();
    if (!c || !c->save || !c->database) return;
    c->save->currentLevel = level;
    // Points are set to the level's own total; otherwise the next gain would be compared with
    // points from a different level.
    c->save->currentExperiencePoints = c->database->Row(level).experienceRequired;
    if (ExperienceUIController* ui = c->expUI.get()) ui->UpdateUI(true, {});
    onLevelIncreased_.Invoke();
    c->UnlockAtOnce();
}

// TutorialCamera writes two of these flags as well, and the last writer wins. The hoverboard flag
// is not touched by the camera.
void ExperienceController::SetLevelUpPauses(bool paused) {
    PlayerBehavior::IsPurchasePaused = paused;
    HoverboardSpawner::IsPaused = paused;
    UIGame::IsSeagulPaused = paused;
}

// An ignored item is open at any level. For one on the row of level 5, the answer is false at
// level 4 and true from 5 on.
bool ExperienceController::IsItemUnlocked(LockedByXPItem item) {
    if (item == LockedByXPItem::None) return true;
    ExperienceController* c = instance_.get();
    if (c && c->database) {
        if (c->database->IsIgnored(item)) return true;
        if (const ExperienceLevelData* row = c->database->RowOf(item)) return CurrentLevel() >= row->Level();
    }
    // Reached when the item has no row, and also without a controller or database. The item then
    // counts as open, so missing data does not block the player.
    Engine::Debug::LogError("Locked item is not found in dictionary: " + LockedByXPItemName(item));
    return true;
}

int ExperienceController::GetRequredLevel(LockedByXPItem item) {
    ExperienceController* c = instance_.get();
    if (c && c->database) {
        if (c->database->IsIgnored(item)) return 0;
        if (const ExperienceLevelData* row = c->database->RowOf(item)) return row->Level();
    }
    Engine::Debug::LogError("Locked item is not found in dictionary: " + LockedByXPItemName(item));
    // The value for an item without a row, whereas an ignored item gives 0. IsItemUnlocked does
    // not use this number and treats the same item as open.
    return 100;
}

void ExperienceController::Reflect(Engine::TypeBuilder<ExperienceController>& t) {
    t.Field("database", &ExperienceController::database).Field("expUI", &ExperienceController::expUI);
}

}  // namespace Orvane::Kelporia
