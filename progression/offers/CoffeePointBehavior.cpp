/*
 * Runs the coffee offer as a cycle of coroutines and chained scale tweens. Init starts Schedule,
 * which grows and shrinks the point; the trigger starts StandingWatch, which opens the reward
 * window, and the window's callbacks either shrink the point or start the effect. StartCoffeEffect
 * stops the schedule so that it cannot hide the point while the timer runs, and EffectTimer ends
 * in StopTheEffect, which starts a new schedule. Scale tweens share scaleCase and each kind of
 * coroutine has one handle, so a new one takes the place of the one before it.
 */
#include "progression/offers/CoffeePointBehavior.h"

#include <fmt/format.h>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/publisher/PublisherService.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "integration/console/VantorConsoleController.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "progression/offers/PlayerStandWatch.h"
#include "progression/ui/UIRewardWindow.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kAppearOvershoot = 1.3f;
constexpr float kAppearGrowTime = 0.4f;    // seconds
constexpr float kAppearSettleTime = 0.1f;  // seconds
constexpr float kHideOvershoot = 1.2f;
constexpr float kHideGrowTime = 0.1f;      // seconds
constexpr float kHideShrinkTime = 0.3f;    // seconds
}  // namespace

void CoffeePointBehavior::Init(PierBehavior* pier) {
    if (!VantorConsoleController::enableRV) return;
    isInited = true;
    pierRef = pier;
    gameObject().SetActive(true);
    if (Engine::GameObject* canvas = canvasObject.get())
        if (Engine::Camera* camera = Engine::Camera::main()) {
            const Engine::Transform& cam = camera->transform();
            // Aiming along the camera's forward axis, not at the camera itself, keeps the timer
            // parallel to the screen wherever the pier stands. It is done once, so a camera that
            // turns later leaves the timer as it was.
            canvas->transform().LookAt(canvas->transform().position() + cam.forward(), cam.up());
        }
    SetCanvas(false);
    SetTriggerEnabled(false);
    KillScale();
    transform().SetLocalScale(Engine::Vector3(0.0f));
    SetZoneParticle(false);
    isEffectActive = false;
    // Makes the next Schedule use the initial delay instead of the delay after usage.
    firstTimeAppear = true;
    StartSchedule();
}

void CoffeePointBehavior::StartSchedule() {
    StopSchedule();
    scheduleRoutine = StartCoroutine(Schedule());
}

void CoffeePointBehavior::StopSchedule() {
    StopCoroutine(scheduleRoutine);
    scheduleRoutine = {};
}

bool CoffeePointBehavior::PierHasWorkers() const {
    const PierBehavior* pier = pierRef.get();
    return pier && pier->WorkersAmount() >= 1;
}

Engine::Routine CoffeePointBehavior::Schedule() {
    // Checked only when a schedule starts; once past this loop, the show and hide cycle goes on
    // without asking again.
    while (!(LevelController::CanShowRVs() && LevelController::RVObjectsEnabled()))
        co_await Engine::WaitForSeconds(RETRY_DELAY);
    if (firstTimeAppear) {
        firstTimeAppear = false;
        co_await Engine::WaitForSeconds(settings.initialCoffePointSpawnDelay.RandomBetween());
    } else {
        // A run that is not the first follows an effect, so the point is still at full size and
        // has to shrink first. With a delay of exactly 0 to 0 the shrink is skipped, as
        // PlayAppearAnimation sets the scale to zero at once anyway.
        if (!(settings.delayAfterUsage == DuoFloat(0.0f, 0.0f))) PlayHideAnimation();
        co_await Engine::WaitForSeconds(settings.delayAfterUsage.RandomBetween());
    }
    if (PierHasWorkers()) PlayAppearAnimation();
    if (settings.availableDuration.firstValue == -1.0f) co_return;
    // Both times are drawn once for the whole schedule, not for each round. With 40 and 45 drawn,
    // the point starts to hide 40 s after it began to appear, starts to show again 45 s later, and
    // repeats the same pair until the schedule is stopped.
    const float shownTime = settings.availableDuration.RandomBetween();
    const float hiddenTime = settings.hiddenDuration.RandomBetween();
    for (;;) {
        co_await Engine::WaitForSeconds(shownTime);
        // Without workers the step is skipped but the waits still run, so the rhythm holds and the
        // next step asks again.
        if (PierHasWorkers()) PlayHideAnimation();
        co_await Engine::WaitForSeconds(hiddenTime);
        if (PierHasWorkers()) PlayAppearAnimation();
    }
}

void CoffeePointBehavior::PlayAppearAnimation() {
    // Reports a suggested ad for every appearance, whether or not the player ever steps into the
    // zone.
    Engine::PublisherService::Current().RewardedAdSuggested(RV_PLACEMENT,
                                                           Engine::PublisherService::kDefaultRewardedPlacementType);
    // An effect leaves the timer display on when it ends; it goes off here, before the point grows
    // back.
    SetCanvas(false);
    KillScale();
    transform().SetLocalScale(Engine::Vector3(0.0f));
    Engine::Handle<CoffeePointBehavior> self(this);
    // The point grows to 1.3 in 0.4 s and settles to 1 in 0.1 s. The trigger, the particle and
    // isActive come on only after both, so the offer cannot be taken during the first half second.
    scaleCase = TweenExtensions::DOScale(transform(), kAppearOvershoot, kAppearGrowTime)
                    ->SetEasing(Ease::Type::SineIn)
                    ->OnComplete([self] {
                        CoffeePointBehavior* point = self.get();
                        if (!point) return;
                        // The second tween replaces the finished one in scaleCase, so KillScale
                        // can reach whichever stage is running.
                        point->scaleCase = TweenExtensions::DOScale(point->transform(), 1.0f, kAppearSettleTime)
                                               ->SetEasing(Ease::Type::SineOut)
                                               ->OnComplete([self] {
                                                   CoffeePointBehavior* p = self.get();
                                                   if (!p) return;
                                                   p->scaleCase.reset();
                                                   p->SetZoneParticle(true);
                                                   p->SetTriggerEnabled(true);
                                                   p->isActive = true;
                                               });
                    });
}

void CoffeePointBehavior::PlayHideAnimation() {
    KillScale();
    Engine::Handle<CoffeePointBehavior> self(this);
    // Swells to 1.2 in 0.1 s, then shrinks to nothing in 0.3 s; the point counts as active until
    // those 0.4 s are over. The callbacks hold a handle instead of this, because the object may be
    // gone by the time a tween ends.
    scaleCase = TweenExtensions::DOScale(transform(), kHideOvershoot, kHideGrowTime)
                    ->SetEasing(Ease::Type::SineIn)
                    ->OnComplete([self] {
                        CoffeePointBehavior* point = self.get();
                        if (!point) return;
                        point->scaleCase = TweenExtensions::DOScale(point->transform(), 0.0f, kHideShrinkTime)
                                               ->SetEasing(Ease::Type::SineOut)
                                               ->OnComplete([self] {
                                                   CoffeePointBehavior* p = self.get();
                                                   if (!p) return;
                                                   p->scaleCase.reset();
                                                   p->SetZoneParticle(false);
                                                   p->SetTriggerEnabled(false);
                                                   p->isActive = false;
                                               });
                    });
}

void CoffeePointBehavior::KillScale() {
    // Two live tweens would both write the same scale, so the running one is killed before another
    // starts or the scale is set by hand.
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
}

void CoffeePointBehavior::OnTriggerEnter(Engine::Collider& other) {
    if (!other.gameObject().GetComponentInParent<PlayerBehavior>()) return;
    // A second enter without an exit restarts the wait, so two watches never run side by side and
    // open the window twice.
    StopCoroutine(standingWatch);
    standingWatch = StartCoroutine(StandingWatch());
}

void CoffeePointBehavior::OnTriggerExit(Engine::Collider& other) {
    if (!other.gameObject().GetComponentInParent<PlayerBehavior>()) return;
    StopCoroutine(standingWatch);
    standingWatch = {};
}

Engine::Routine CoffeePointBehavior::StandingWatch() {
    co_await WaitForPlayerToStandStill();
    // Cleared before the window opens, so the handle no longer names this routine, which is about
    // to end.
    standingWatch = {};
    OpenWindow();
}

void CoffeePointBehavior::OpenWindow() {
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    if (!window) {
        Engine::Debug::LogError("[Coffee Point]: there is no reward window to offer coffee in");
        return;
    }
    Engine::Handle<CoffeePointBehavior> self(this);
    // The first callback shrinks the point away, the second grants the coffee. Both go through the
    // handle, since the window may outlive the point.
    window->InitialiseAndActivate(
        RVType::Coffee, false, 0,
        [self] {
            if (CoffeePointBehavior* point = self.get()) point->PlayHideAnimation();
        },
        [self] {
            if (CoffeePointBehavior* point = self.get()) point->StartCoffeEffect();
        });
}

void CoffeePointBehavior::StartCoffeEffect() {
    Engine::Debug::Log("Speed up process started");
    // A grant during a running effect changes nothing: the time left is neither extended nor
    // restarted.
    if (isEffectActive) return;
    StopSchedule();
    isEffectActive = true;
    OnEffectStarted.Invoke();
    SetTriggerEnabled(false);
    SetZoneParticle(false);
    SetCanvas(true);
    StopCoroutine(effectRoutine);
    effectRoutine = StartCoroutine(EffectTimer());
}

Engine::Routine CoffeePointBehavior::EffectTimer() {
    const double duration = settings.effectDuration;
    double remaining = duration;
    double mark = Engine::Time::unscaledTime();
    // Time is taken from the unscaled clock, not counted in frames, so a slow frame rate or a
    // changed time scale does not stretch the effect. The end is noticed only at a redraw, up to 7
    // frames late.
    while (remaining > 0.0) {
        co_await Engine::WaitForFrames(TIMER_FRAME_STEP);
        const double now = Engine::Time::unscaledTime();
        remaining -= now - mark;
        mark = now;
        // The cast drops the fraction: with 12.7 s left of 30 the text reads 12s and the image is
        // filled to about 0.42.
        if (Engine::Text* text = timerText.get()) text->SetText(fmt::format("{}s", static_cast<long long>(remaining)));
        if (Engine::Image* fill = fillImage.get())
            fill->SetFillAmount(duration > 0.0 ? static_cast<float>(remaining / duration) : 0.0f);
    }
    co_await Engine::WaitForNextFrame();
    effectRoutine = {};
    StopTheEffect();
}

void CoffeePointBehavior::StopTheEffect() {
    Engine::Debug::Log("Stop the effect");
    // Cleared before the event, so listeners that ask IsEffectActive() already get false.
    isEffectActive = false;
    OnEffectCompleted.Invoke();
    StartSchedule();
}

void CoffeePointBehavior::OnDisable() {
    // The timer stops with the object: the crews must not keep the speed-up for good.
    standingWatch = {};
    scheduleRoutine = {};
    effectRoutine = {};
    // Listeners get the completed event here as well, so each start is matched by an end. Unlike
    // StopTheEffect, no new schedule is started on the disabled object.
    if (isEffectActive) {
        isEffectActive = false;
        OnEffectCompleted.Invoke();
    }
}

void CoffeePointBehavior::SetTriggerEnabled(bool enabled) {
    if (Engine::Collider* c = colliderRef.get()) c->SetEnabled(enabled);
}

void CoffeePointBehavior::SetZoneParticle(bool shown) {
    if (Engine::GameObject* p = zoneParticle.get()) p->SetActive(shown);
}

void CoffeePointBehavior::SetCanvas(bool shown) {
    if (Engine::GameObject* c = canvasObject.get()) c->SetActive(shown);
}

void CoffeePointBehavior::Reflect(Engine::TypeBuilder<CoffeePointBehavior>& t) {
    t.Field("settings", &CoffeePointBehavior::settings)
        .Field("colliderRef", &CoffeePointBehavior::colliderRef)
        .Field("zoneParticle", &CoffeePointBehavior::zoneParticle)
        .Field("canvasObject", &CoffeePointBehavior::canvasObject)
        .Field("fillImage", &CoffeePointBehavior::fillImage)
        .Field("timerText", &CoffeePointBehavior::timerText);
}

}  // namespace Orvane::Kelporia
