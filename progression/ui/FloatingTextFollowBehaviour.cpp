/*
 * Shows a label that pops up from nothing to its authored size while StartDrift carries it by
 * `offset`. Tweens left from an earlier activation are killed first, so the same object can be
 * activated again before it has finished.
 */
#include "progression/ui/FloatingTextFollowBehaviour.h"

#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

void FloatingTextFollowBehaviour::Reflect(Engine::TypeBuilder<FloatingTextFollowBehaviour>& t) {
    t.Field("floatingText", &FloatingTextFollowBehaviour::floatingText)
        .Field("offset", &FloatingTextFollowBehaviour::offset)
        .Field("time", &FloatingTextFollowBehaviour::time)
        .Field("easing", &FloatingTextFollowBehaviour::easing)
        .Field("scaleTime", &FloatingTextFollowBehaviour::scaleTime)
        .Field("scaleEasing", &FloatingTextFollowBehaviour::scaleEasing);
}

// Activate sets the scale to zero, so the size to grow back to is read here, before any
// activation.
void FloatingTextFollowBehaviour::Awake() { defaultScale = transform().localScale(); }

void FloatingTextFollowBehaviour::Activate(const std::string& text) {
    if (auto* label = floatingText.get()) label->SetText(text);
    KillTweens();
    transform().SetLocalScale(Engine::Vector3(0));
    scaleCase = TweenExtensions::DOScale(transform(), defaultScale, scaleTime)->SetEasing(scaleEasing);
    StartDrift(offset, time, easing);
}

}  // namespace Orvane::Kelporia
