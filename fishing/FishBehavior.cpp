/*
 * Drives a fish from spawn to catch: Spawn resets it, Update fills or drains the catch bar
 * depending on isInsideFloat, and LateUpdate swims it along its velocity while isMoving is set. A
 * full bar only raises onHooked; the pull to the hook starts when CatchSuccess, CatchFail or Catch
 * is called, and ends in onCaught. That pull is a chain of tweens and delayed calls that can
 * outlast the fish, so its callbacks hold handles and check them before use.
 */
#include "fishing/FishBehavior.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "fishing/FishingController.h"
#include "fishing/FishingFloatBehavior.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/tutorials/TutorialArrowCase.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
constexpr float BAR_FADE_TIME = 0.2f;
constexpr float TURN_RATE = 5.0f;  // share of the turn towards the heading, per second
// Used for the dive and again for the pull, so onCaught comes about 1 s after Catch.
constexpr float CATCH_STEP_TIME = 0.5f;
constexpr float HOOK_DEPTH = 3.0f;  // the fish first dives to this far below the hook

Vector3 Normalised(const Vector3& v) {
    const float length = glm::length(v);
    // The zero vector tells Swim that there is no heading, and avoids dividing by a length near
    // zero.
    return length < 1e-5f ? Vector3{0.0f} : v / length;
}
}  // namespace

// Keys 360 and 450 repeat 0 and 90, because TiltFor looks up k + 90 for k up to 360.
FishBehavior::FishBehavior() {
    // Each quarter of the compass tilts the model between two neighbouring keys.
    visualsRotation = {{0, Engine::Math::Euler(0, 0, -30)},   {90, Engine::Math::Euler(-30, 0, 0)},
                       {180, Engine::Math::Euler(0, 0, 30)},  {270, Engine::Math::Euler(30, 0, 0)},
                       {360, Engine::Math::Euler(0, 0, -30)}, {450, Engine::Math::Euler(-30, 0, 0)}};
}

void FishBehavior::Awake() { confettiPool = PoolManager::GetPoolByName(CONFETTI_POOL); }

float FishBehavior::Fill() const {
    // The image's fill amount wins over the field, so code that changes one has to change the
    // other too.
    if (Engine::Image* bar = progressBar.get()) return bar->fillAmount();
    return fill;
}

void FishBehavior::Spawn() {
    isMoving = true;
    if (Engine::Animator* a = animator.get()) a->SetFloat(MOVEMENT_MILTIPLIER_FLOAT, 0.0f);
    if (Engine::GameObject* model = visuals.get()) {
        model->transform().SetLocalScale(Vector3{0.0f});
        TE::DOScale(model->transform(), 1.0f, 0.3f)->SetEasing(Ease::Type::SineOut);
    }
    fill = 0.0f;
    if (Engine::Image* bar = progressBar.get()) bar->SetFillAmount(0.0f);
    // UpdateBar takes a disabled canvas as the sign to show the bar, so it fades in once the fish
    // is inside the float.
    if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (Engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(0.0f);
}

void FishBehavior::SpawnTutorArrow() {
    tutorialArrow = TutorialController::CreateTutorialArrow(Position() + tutorArrowOffset);
    if (tutorialArrow) tutorialArrow->Show();
}

void FishBehavior::Update() {
    if (Engine::Canvas* c = canvas.get()) {
        if (Engine::Camera* camera = Engine::Camera::main())
            c->transform().SetRotation(Engine::Math::LookRotation(camera->transform().forward(), camera->transform().up()));
    }
    UpdateBar(Engine::Time::deltaTime());
}

void FishBehavior::UpdateBar(float deltaTime) {
    Engine::Canvas* c = canvas.get();
    float value = Fill();
    if (isInsideFloat) {
        // A bar that ran empty is shown again, also while it still fades out and on a fish
        // without a bar: otherwise the fish would never drain again once it leaves.
        if (isHiding || (c && !c->enabled())) {
            // A fade-out left running would disable the canvas again when it completes.
            if (fadeCase) fadeCase->Kill();
            fadeCase.reset();
            if (c) c->SetEnabled(true);
            if (Engine::CanvasGroup* group = canvasGroup.get()) fadeCase = TE::DOFade(*group, 1.0f, BAR_FADE_TIME);
            isHiding = false;
        }
        // With catchingSpeed 2 a frame of 0.5 s adds 0.25; a speed of zero or less fills the bar
        // in one frame.
        value += catchingSpeed > 0.0f ? deltaTime / catchingSpeed : 1.0f;
        fill = std::min(value, 1.0f);
        if (Engine::Image* bar = progressBar.get()) bar->SetFillAmount(fill);
        if (value >= 1.0f) {
            onHooked.Invoke(this);
            FadeBarOut();
        }
        return;
    }
    // A drained bar stays at rest until the fish is inside the float again, so the fade-out is not
    // restarted every frame.
    if (isHiding) return;
    value -= uncatchingSpeed > 0.0f ? deltaTime / uncatchingSpeed : 1.0f;
    fill = std::max(value, 0.0f);
    if (Engine::Image* bar = progressBar.get()) bar->SetFillAmount(fill);
    if (value <= 0.0f) {
        isHiding = true;
        FadeBarOut();
    }
}

void FishBehavior::FadeBarOut() {
    if (fadeCase) fadeCase->Kill();
    fadeCase.reset();
    Engine::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
        return;
    }
    // The tween may outlast the fish, so it takes a handle to the canvas instead of `this`.
    Engine::Handle<Engine::Canvas> bar = canvas;
    fadeCase = TE::DOFade(*group, 0.0f, BAR_FADE_TIME)->OnComplete([bar] {
        if (Engine::Canvas* c = bar.get()) c->SetEnabled(false);
    });
}

void FishBehavior::LateUpdate() {
    if (isMoving) Swim(Engine::Time::deltaTime());
}

bool FishBehavior::TiltFor(float yaw, Quaternion& tilt) const {
    for (int k = 0; k <= 360; k += 90) {
        // Ranges exclude their lower end and include their upper one. A yaw of 135 falls in 90 to
        // 180 with t 0.5, halfway between the tilts of keys 90 and 180.
        if (static_cast<float>(k) < yaw && yaw <= static_cast<float>(k + 90)) {
            const float t = Engine::Math::Clamp01((yaw - static_cast<float>(k)) / 90.0f);
            tilt = Engine::Math::Slerp(visualsRotation.at(k), visualsRotation.at(k + 90), t);
            return true;
        }
    }
    return false;
}

void FishBehavior::Swim(float deltaTime) {
    if (tutorialArrow) tutorialArrow->SetPosition(Position() + tutorArrowOffset);
    Engine::Transform& root = transform();
    // The velocity is not normalised here, so its length multiplies speed.
    root.SetPosition(root.position() + velocity * deltaTime * speed);

    const Vector3 heading = Normalised(velocity);
    const Quaternion facing = glm::length(heading) > 0.0f ? Engine::Math::LookRotation(heading) : Quaternion{1, 0, 0, 0};
    // Turns by a share of the remaining angle: a frame of 0.02 s covers 0.02 * 5 = 10 % of it, so
    // the turn slows down as it nears the heading.
    root.SetRotation(Engine::Math::Slerp(root.rotation(), facing, deltaTime * TURN_RATE));

    Quaternion tilt;
    // When TiltFor finds no range, as at a yaw of exactly 0, the model keeps its last tilt.
    if (Engine::GameObject* model = visuals.get(); model && TiltFor(root.eulerAngles().y, tilt))
        model->transform().SetLocalRotation(tilt);
}

// Differs from CatchFail only in the confetti. Without a float or its visuals no catch starts, and
// onCaught is not raised.
void FishBehavior::CatchSuccess() {
    if (FishingFloatBehavior* fishingFloat = FishingController::FishingFloat())
        if (Engine::Transform* hook = fishingFloat->VisualsTransform()) Catch(*hook, true);
}

void FishBehavior::CatchFail() {
    if (FishingFloatBehavior* fishingFloat = FishingController::FishingFloat())
        if (Engine::Transform* hook = fishingFloat->VisualsTransform()) Catch(*hook, false);
}

void FishBehavior::Catch(Engine::Transform& hook, bool isSuccess) {
    // Stops Swim, which would otherwise move and turn the root against the tweens below.
    isMoving = false;
    if (tutorialArrow) tutorialArrow->Hide();

    Quaternion target = Engine::Math::Euler(0, 90, 0);
    // A quarter turn from the camera's own orientation shows the fish side-on.
    if (Engine::Camera* camera = Engine::Camera::main()) target = camera->transform().rotation() * target;
    TE::DORotate(transform(), target, CATCH_STEP_TIME);
    if (Engine::GameObject* model = visuals.get())
        TE::DOLocalRotate(model->transform(), Quaternion{1, 0, 0, 0}, CATCH_STEP_TIME);
    // The target is fixed at the hook's present position; the offset taken after the dive accounts
    // for any movement of the hook meanwhile.
    TE::DOMove(transform(), hook.position() - Vector3{0.0f, HOOK_DEPTH, 0.0f}, CATCH_STEP_TIME);

    Engine::Handle<FishBehavior> self(this);
    Engine::Handle<Engine::Transform> hookRef(&hook);
    Tween::DelayedCall(CATCH_STEP_TIME, [self, hookRef, isSuccess] {
        FishBehavior* fish = self.get();
        Engine::Transform* hookNow = hookRef.get();
        // Losing the fish or the hook during the dive ends the sequence here, before onCaught.
        if (!fish || !hookNow) return;
        if (Engine::Animator* a = fish->animator.get()) a->SetTrigger(CAUGHT_TRIGGER);
        // The fish keeps its distance to the rising hook while it is pulled up.
        const Vector3 offset = hookNow->position() - fish->Position();
        // With the hook at height 2 and the fish at -1 the offset is 3; when the hook reaches 5
        // the fish is set to 2. The tween's own value is ignored, as it only provides a call per
        // step.
        Tween::DoFloat(0.0f, 1.0f, CATCH_STEP_TIME,
                       [self, hookRef, offset](float) {
                           FishBehavior* f = self.get();
                           Engine::Transform* h = hookRef.get();
                           if (f && h) f->transform().SetPosition(h->position() - offset);
                       })
            ->OnComplete([self, isSuccess] {
                // Only the fish is needed now, so onCaught is raised even if the hook vanished
                // during the pull.
                FishBehavior* f = self.get();
                if (!f) return;
                f->onCaught.Invoke(f);
                if (isSuccess && f->confettiPool) {
                    if (Engine::GameObject* confetti = f->confettiPool->GetPooledObject(true)) {
                        confetti->transform().SetPosition(f->Position() + Vector3{0.0f, -1.0f, 0.0f});
                        if (auto* particles = confetti->GetComponent<Engine::ParticleSystem>()) particles->Play();
                        Engine::Handle<Engine::GameObject> confettiRef(confetti);
                        Tween::DelayedCall(1.0f, [confettiRef] {
                            if (Engine::GameObject* c = confettiRef.get()) c->SetActive(false);
                        });
                    }
                }
                // The delay of 0.3 s and the shrinking of 0.2 s bring the model to scale zero
                // about 1.5 s after Catch began.
                Tween::DelayedCall(0.3f, [self] {
                    FishBehavior* fish = self.get();
                    if (!fish) return;
                    if (Engine::GameObject* model = fish->visuals.get()) TE::DOScale(model->transform(), 0.0f, 0.2f);
                });
            });
    });
}

// catchingSpeed is not bound here; it stays at its default of 1 until SetCatchingSpeed is called.
void FishBehavior::Reflect(Engine::TypeBuilder<FishBehavior>& t) {
    t.Field("type", &FishBehavior::type)
        .Field("animator", &FishBehavior::animator)
        .Field("visuals", &FishBehavior::visuals)
        .Field("trigger", &FishBehavior::trigger)
        .Field("canvas", &FishBehavior::canvas)
        .Field("canvasGroup", &FishBehavior::canvasGroup)
        .Field("progressBar", &FishBehavior::progressBar)
        .Field("speed", &FishBehavior::speed)
        .Field("uncatchingSpeed", &FishBehavior::uncatchingSpeed)
        .Field("tutorArrowOffset", &FishBehavior::tutorArrowOffset);
}

}  // namespace Orvane::Kelporia::Fishing
