/*
 * Shows a running total that rises into place, pulses and finally flies away. Init starts a life,
 * UpdateText sets the total, Update drives the pulse and Fly ends the collecting. The pulse and
 * the flight both write the transform's scale, so isAlive decides which one owns it: Update stops
 * writing as soon as Fly clears the flag.
 */
#include "progression/ui/FlyingTextBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

void FlyingTextBehavior::Reflect(Engine::TypeBuilder<FlyingTextBehavior>& t) {
    t.Field("text", &FlyingTextBehavior::text)
        .Field("image", &FlyingTextBehavior::image)
        .Field("scaleAnimationCurve", &FlyingTextBehavior::scaleAnimationCurve);
}

void FlyingTextBehavior::Awake() {
    rectTransform = &Engine::RectTransform::Of(gameObject());
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    canvasGroup = group ? group : gameObject().AddComponent<Engine::CanvasGroup>();
}

void FlyingTextBehavior::KillTweens() {
    for (auto* c : {&fadeCase, &moveCase, &scaleCase})
        if (*c) (*c)->Kill();
}

void FlyingTextBehavior::Init(Engine::RectTransform* parent, const std::shared_ptr<Engine::Sprite>& /*icon*/,
                              const Engine::Vector2& position) {
    KillTweens();
    Engine::RectTransform* rect = rectTransform.get();
    Engine::CanvasGroup* group = canvasGroup.get();
    if (!rect || !group) return;
    group->SetAlpha(0.0f);
    if (parent) transform().SetParent(&parent->transform(), false);
    transform().SetLocalScale(Engine::Vector3(1.0f));
    transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    // For a `position` of (0, 200) the text starts at (0, 150) and climbs the 50 units in half a
    // second, fully opaque after the first 0.2 seconds.
    rect->SetAnchoredPosition(position - Engine::Vector2(0.0f, START_DROP));
    fadeCase = TweenExtensions::DOFade(*group, 1.0f, 0.2f);
    moveCase = TweenExtensions::DOAnchoredPosition(*rect, position, 0.5f)->SetEasing(Ease::Type::QuadOut);
    amount = 0;
    startTime = Engine::Time::time();
    lastUpdateTime = startTime;
    isAlive = true;
}

void FlyingTextBehavior::UpdateText(int value) {
    // The value replaces the amount and is not added to it, so the caller passes the whole total.
    amount = value;
    if (Engine::Text* label = text.get()) label->SetText("+" + CurrenciesHelper::Format(value));
    lastUpdateTime = Engine::Time::time();
}

void FlyingTextBehavior::Update() {
    if (!isAlive) return;
    const float age = Engine::Time::time() - startTime;
    // Progress is squared, so the growth is slow at first. At an age of 5 seconds e is 0.25: the
    // speed is 0.6375, the phase is the fraction of 3.1875, which is 0.1875, and the scale is
    // 1.125 plus 0.125 times the curve's value there.
    const float e = std::clamp(Ease::Interpolate(std::clamp(age / maxDuration, 0.0f, 1.0f), Ease::Type::QuadIn), 0.0f, 1.0f);
    const float speed = minAnimSpeed + e * (maxAnimSpeed - minAnimSpeed);
    float phase = std::fmod(age * speed, 1.0f);
    // fmod keeps the sign of its first argument, so a negative phase is moved back into the
    // curve's 0 to 1 range.
    if (phase < 0) phase += 1.0f;
    const float c = scaleAnimationCurve.Evaluate(phase);
    const float scale = minScale + e * (maxScale - minScale) + (minValue + e * (maxValue - minValue)) * c;
    transform().SetLocalScale(Engine::Vector3(scale));
}

void FlyingTextBehavior::Fly(const Engine::Vector2& finalPosition, SimpleCallback onComplete) {
    KillTweens();
    isAlive = false;
    Engine::RectTransform* rect = rectTransform.get();
    if (!rect) {
        // The callback runs even when nothing can fly, so a caller waiting for the arrival still
        // goes on.
        if (onComplete) onComplete();
        return;
    }
    moveCase = TweenExtensions::DOAnchoredPosition(*rect, finalPosition, 0.6f)
                   ->SetEasing(Ease::Type::QuadOutIn)
                   ->OnComplete([onComplete = std::move(onComplete)] {
                       if (onComplete) onComplete();
                   });
    scaleCase = TweenExtensions::DOScale(transform(), 0.5f, 0.6f)->SetEasing(Ease::Type::SineOut);
    Engine::Handle<Engine::CanvasGroup> group = canvasGroup;
    // The fade waits 0.4 seconds and lasts 0.2, so it ends together with the 0.6 second flight.
    fadeCase = Tween::DelayedCall(0.4f, [group] {
        if (Engine::CanvasGroup* g = group.get()) TweenExtensions::DOFade(*g, 0.0f, 0.2f);
    });
}

}  // namespace Orvane::Kelporia
