/*
 * Runs the hoverboard offer as one coroutine at a time: the spawn cycle, a ride's countdown or the
 * watch on a developer offer. Start resumes a saved ride or begins the cycle; ActivateHoverboard
 * swaps whichever runs for the countdown, which goes back to the cycle at zero. One offer object
 * is created in Start and reused, and its active flag tells whether an offer is out. The save
 * record holds the ride's state.
 */
#include "progression/offers/HoverboardSpawner.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "port/level/LevelController.h"
#include "progression/offers/HoverboardCountdownBehavior.h"
#include "progression/offers/HoverboardRVBehavior.h"
#include "progression/offers/HoverboardTutorial.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/UIGame.h"

namespace Orvane::Kelporia {

namespace {
bool OffersAllowed() { return LevelController::CanShowRVs() && LevelController::RVObjectsEnabled(); }
}  // namespace

void HoverboardSpawner::Awake() {
    instance = this;
    if (!settings) {
        Engine::Debug::LogError("[Hoverboard]: the spawner has no settings; it uses the defaults");
        settings = std::make_shared<HoverboardSettings>();
    }
}

void HoverboardSpawner::OnDestroy() {
    // Another spawner may have taken the slot in its own Awake by now, and its entry must stay.
    if (instance.get() == this) instance.reset();
}

void HoverboardSpawner::Start() {
    if (!countdown.get())
        if (UIGame* game = UIController::GetPage<UIGame>()) {
            countdown = dynamic_cast<HoverboardCountdownBehavior*>(game->HoverboardCountdown());
            if (!countdown.get()) countdown = game->GetComponentInChildren<HoverboardCountdownBehavior>(true);
        }
    if (!countdown.get()) Engine::Debug::LogWarning("[Hoverboard]: there is no countdown in the interface; rides run unseen");

    save = SaveController::GetSaveObject<HoverboardSave>(SAVE_KEY);
    // From here on save is non-null, which the routines rely on; the inline accessors test it
    // because they can be called before Start.
    if (!save) save = std::make_shared<HoverboardSave>();

    if (Engine::GameObject* copy = Engine::Instantiate(settings->rvObject)) {
        hoverboardRV = copy->GetComponent<HoverboardRVBehavior>();
        if (HoverboardRVBehavior* rv = hoverboardRV.get())
            rv->LinkSpawner(this);
        else
            Engine::Debug::LogError("[Hoverboard]: the offer \"{}\" has no HoverboardRVBehavior; no offer is placed",
                                    settings->rvObject.name());
        // Inactive means that no offer is out: Update, TestSpawnRV and the routines read this
        // flag.
        copy->SetActive(false);
    } else {
        Engine::Debug::LogError("[Hoverboard]: there is no offer object to place; no offer is placed");
    }

    hoverboardTutorial = dynamic_cast<HoverboardTutorial*>(TutorialController::GetTutorial(TutorialID::Hoverboard));
    if (HoverboardTutorial* tutorial = hoverboardTutorial.get()) tutorial->Initialise();

    // The record already holds the seconds left, so the ride resumes without ActivateHoverboard,
    // which would set them back to a full duration.
    if (save->isActive) {
        PlayerBehavior::ActivateHoverboard();
        if (HoverboardCountdownBehavior* c = countdown.get()) {
            c->Show();
            c->UpdateCountdown(save->timeLeft);
        }
        Run(CountdownRoutine());
    } else {
        Run(SpawnCycle());
    }
}

// Stopping the old routine first keeps the spawn cycle from placing offers during a ride, and two
// countdowns from taking seconds off the same record.
void HoverboardSpawner::Run(Engine::Routine r) {
    StopCoroutine(routine);
    routine = StartCoroutine(std::move(r));
}

void HoverboardSpawner::Update() {
    HoverboardRVBehavior* rv = hoverboardRV.get();
    // An open window makes Hide do nothing, so the call repeats each frame until IsHiding turns
    // true.
    if (rv && rv->gameObject().activeSelf() && !LevelController::RVObjectsEnabled() && !rv->IsHiding()) rv->Hide();
}

void HoverboardSpawner::PlaceOffer(bool forceTutorial) {
    HoverboardRVBehavior* rv = hoverboardRV.get();
    if (!rv) return;
    // Init comes first because it makes the offer a normal one, which would undo the tutor mode
    // set below.
    rv->Init(LevelController::GetClosestHoverboardPoint());
    HoverboardTutorial* tutorial = hoverboardTutorial.get();
    // The reset must precede the IsFinished test, or a forced offer after a finished tutorial
    // would stay a normal one.
    if (tutorial && forceTutorial) tutorial->ResetTutorial();
    if (tutorial && !tutorial->IsFinished()) {
        tutorial->LinkHoverboard(rv);
        tutorial->StartTutorial();
    } else if (!tutorial && forceTutorial) {
        rv->SetTutor();
    }
}

// With the default settings it checks every 10 s until offers are allowed, waits 30 s and rolls. A
// roll of 0.7 is above the chance of 0.5 and costs another 30 s; a roll of 0.3 places the offer,
// which is told to hide 30 s later if it is still out.
Engine::Routine HoverboardSpawner::SpawnCycle() {
    for (;;) {
        const float a = settings->waitBeforeRVInterval;
        const float b = settings->waitBeforeAskAgainInterval;
        for (;;) {
            if (OffersAllowed()) {
                co_await Engine::WaitForSeconds(b);
                break;
            }
            co_await Engine::WaitForSeconds(a);
        }
        while (Engine::Random::value() > settings->spawnChance) co_await Engine::WaitForSeconds(b);
        // Offers were switched off while rolling: the cycle starts over.
        if (!LevelController::RVObjectsEnabled()) continue;

        PlaceOffer(false);
        co_await Engine::WaitForSeconds(settings->rewardActiveDuration);
        if (HoverboardRVBehavior* rv = hoverboardRV.get(); rv && rv->gameObject().activeSelf()) rv->Hide();
    }
}

void HoverboardSpawner::ActivateHoverboard(bool isTutorial) {
    save->isActive = true;
    // The time is replaced, not added to: a new 180 s ride begun with 40 s left gives 180 s, not
    // 220.
    save->timeLeft = isTutorial ? settings->hoverboardDurationTutorial : settings->hoverboardDuration;
    SaveController::MarkAsSaveIsRequired();
    if (HoverboardCountdownBehavior* c = countdown.get()) {
        c->Show();
        c->UpdateCountdown(save->timeLeft);
    }
    Run(CountdownRoutine());
}

Engine::Routine HoverboardSpawner::CountdownRoutine() {
    for (;;) {
        // Testing before the wait ends a ride restored with no seconds left at once, instead of
        // one second later.
        if (save->timeLeft <= 0) {
            save->isActive = false;
            SaveController::MarkAsSaveIsRequired();
            if (HoverboardCountdownBehavior* c = countdown.get()) c->Hide();
            PlayerBehavior::DisableHoverboard();
            // Awaited here rather than passed to Run, which would stop the very routine that is
            // calling it.
            co_await SpawnCycle();
            co_return;
        }
        co_await Engine::WaitForSeconds(1.0);
        // The pause is read only after the full second, and that second is then not charged. A
        // pause that begins and ends within one wait goes unnoticed.
        if (IsPaused) {
            co_await Engine::WaitForNextFrame();
            continue;
        }
        save->timeLeft -= 1;
        if (HoverboardCountdownBehavior* c = countdown.get()) c->UpdateCountdown(save->timeLeft);
    }
}

Engine::Routine HoverboardSpawner::DevOfferWatch() {
    // A developer offer that leaves untaken hands over to the usual cycle; a taken one is
    // followed by the ride's countdown instead.
    co_await Engine::WaitUntil([this] {
        // An offer object that was destroyed counts as gone too; otherwise the wait would never
        // end.
        const HoverboardRVBehavior* rv = hoverboardRV.get();
        return !rv || !rv->gameObject().activeSelf();
    });
    co_await SpawnCycle();
}

void HoverboardSpawner::TestSpawnRV() {
    HoverboardRVBehavior* rv = hoverboardRV.get();
    if (!save || save->isActive || !rv || rv->gameObject().activeSelf()) return;
    StopCoroutine(routine);
    routine = {};
    PlaceOffer(true);
    Run(DevOfferWatch());
}

void HoverboardSpawner::DevSpawnRV() {
    if (HoverboardSpawner* s = instance.get()) s->TestSpawnRV();
}

void HoverboardSpawner::TutorSpawnRV() {
    if (HoverboardSpawner* s = instance.get()) s->TestSpawnRV();
}

void HoverboardSpawner::Reflect(Engine::TypeBuilder<HoverboardSpawner>& t) {
    t.Field("settings", &HoverboardSpawner::settings).Field("countdown", &HoverboardSpawner::countdown);
}

}  // namespace Orvane::Kelporia
