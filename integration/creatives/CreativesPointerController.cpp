#include "integration/creatives/CreativesPointerController.h"

#include <glm/gtc/constants.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

CreativesPointerController::SecondOrderDynamics::SecondOrderDynamics(float f, float z, float r, float x0)
    : xp(x0), y(x0), yd(0.0f) {
    const float pi = glm::pi<float>();
    k1 = z / (pi * f);
    k2 = 1.0f / ((2.0f * pi * f) * (2.0f * pi * f));
    k3 = r * z / (2.0f * pi * f);
}

// The output moves by the old velocity first, and the new velocity is worked out from the moved
// output. With the pointer's weights, a jump of 200 pixels at t = 0.02 leaves y still for one step
// and gives a velocity of about 284 pixels a second. A default-made filter has k2 = 0, so it must
// be replaced by a full one before it is stepped.
float CreativesPointerController::SecondOrderDynamics::Update(float t, float x) {
    const float xd = (x - xp) / t;
    xp = x;
    y += t * yd;
    yd += t * (x + k3 * xd - y - k1 * yd) / k2;
    return y;
}

void CreativesPointerController::Reflect(Engine::TypeBuilder<CreativesPointerController>& t) {
    t.Field("pointerContainerObject", &CreativesPointerController::pointerContainerObject)
        .Field("pointerAnimator", &CreativesPointerController::pointerAnimator)
        .Field("pointerHolderRect", &CreativesPointerController::pointerHolderRect)
        .Field("pointerImage", &CreativesPointerController::pointerImage)
        .Field("clickImage", &CreativesPointerController::clickImage);
}

void CreativesPointerController::Start() {
    // The image starts at alpha 0 so that the first enabling fades in from nothing.
    isPointerEnabled = false;
    if (Engine::GameObject* container = pointerContainerObject.get()) container->SetActive(false);
    if (Engine::Image* image = pointerImage.get()) image->SetAlpha(0.0f);
    const Engine::RectTransform* holder = pointerHolderRect.get();
    RestartFilters(holder ? holder->transform().position() : Engine::Vector3{0.0f});
}

void CreativesPointerController::Update() {
    // A capture tool of a developer's run: in a player's game P does nothing.
    if (!Engine::Application::IsDeveloperMode()) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::P)) {
        if (isPointerEnabled)
            DisablePointer();
        else
            EnablePointer();
        // Clicks and filter steps wait for the next frame, so an enabled pointer is seen once at
        // its starting point.
        return;
    }
    if (!isPointerEnabled) return;

    if (Engine::Input::GetMouseButtonDown(0)) {
        if (Engine::Animator* animator = pointerAnimator.get()) animator->SetBool(MOUSE_DOWN_PARAMETER, true);
        mouseDownTime = Engine::Time::time();
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        if (Engine::Animator* animator = pointerAnimator.get()) animator->SetBool(MOUSE_DOWN_PARAMETER, false);
        // The press is measured on the game clock: one of 0.2 seconds rings, one of 0.4 does not.
        if (Engine::Time::time() - mouseDownTime < CLICK_MAX_DURATION) PlayClick();
    }

    Engine::RectTransform* holder = pointerHolderRect.get();
    const float t = Engine::Time::deltaTime();
    // The filter divides by the frame time: a paused clock holds the pointer where it is.
    if (!holder || t <= 0.0f) return;
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    const float x = positionXSecondOrderDynamics.Update(t, mouse.x);
    const float y = positionYSecondOrderDynamics.Update(t, mouse.y);
    holder->transform().SetPosition({x, y, holder->transform().position().z});
}

void CreativesPointerController::EnablePointer() {
    if (isPointerEnabled) return;
    isPointerEnabled = true;
    if (Engine::GameObject* container = pointerContainerObject.get()) container->SetActive(true);
    if (Engine::RectTransform* holder = pointerHolderRect.get()) {
        const Engine::Vector3 mouse = Engine::Input::mousePosition();
        const Engine::Vector3 start{mouse.x, mouse.y - ENABLE_DROP, holder->transform().position().z};
        holder->transform().SetPosition(start);
        // Without this the filters would go on from where they last stood, and the next step would
        // pull the pointer back there.
        RestartFilters(start);
    }
    FadePointer(1.0f, false);
}

void CreativesPointerController::DisablePointer() {
    if (!isPointerEnabled) return;
    // Update stops moving the pointer at once, so it fades where it stands; its container stays
    // active until the fade ends.
    isPointerEnabled = false;
    FadePointer(0.0f, true);
}

void CreativesPointerController::RestartFilters(const Engine::Vector3& position) {
    positionXSecondOrderDynamics = SecondOrderDynamics(MOVEMENT_F, MOVEMENT_Z, MOVEMENT_R, position.x);
    positionYSecondOrderDynamics = SecondOrderDynamics(MOVEMENT_F, MOVEMENT_Z, MOVEMENT_R, position.y);
}

void CreativesPointerController::FadePointer(float alpha, bool deactivateAfter) {
    // A fade still running belongs to the other direction: its end must not undo this one.
    if (pointerFadeCase) pointerFadeCase->Kill();
    pointerFadeCase.reset();
    Engine::Image* image = pointerImage.get();
    // With no image there is nothing to fade, so hiding takes effect at once.
    if (!image) {
        if (Engine::GameObject* container = pointerContainerObject.get(); container && deactivateAfter)
            container->SetActive(false);
        return;
    }
    pointerFadeCase = TweenExtensions::DOFade(*image, alpha, FADE_TIME);
    if (deactivateAfter) {
        Engine::Handle<Engine::GameObject> container = pointerContainerObject;
        pointerFadeCase->OnComplete([container] {
            if (Engine::GameObject* c = container.get()) c->SetActive(false);
        });
    }
}

void CreativesPointerController::PlayClick() {
    Engine::Image* ring = clickImage.get();
    const Engine::RectTransform* holder = pointerHolderRect.get();
    if (!ring) return;
    // Both old tweens go before the ring is reset, or the end of an earlier fade would hide the
    // ring of the new click.
    if (clickScaleCase) clickScaleCase->Kill();
    if (clickFadeCase) clickFadeCase->Kill();
    Engine::GameObject& ringObject = ring->gameObject();
    ringObject.SetActive(true);
    if (holder) ring->transform().SetPosition(holder->transform().position());
    ring->transform().SetLocalScale(Engine::Vector3{0.0f});
    ring->SetAlpha(1.0f);
    clickScaleCase = TweenExtensions::DOScale(ring->transform(), 1.0f, CLICK_TIME);
    Engine::Handle<Engine::GameObject> ringHandle = &ringObject;
    clickFadeCase = TweenExtensions::DOFade(*ring, 0.0f, CLICK_TIME)->SetEasing(Ease::Type::CircIn)->OnComplete([ringHandle] {
        if (Engine::GameObject* r = ringHandle.get()) r->SetActive(false);
    });
}

}  // namespace Orvane::Kelporia
