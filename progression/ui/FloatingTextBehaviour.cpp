/*
 * Shows a text by running two tweens at once, a growth along a curve and the drift of the base
 * class. The drift alone ends the showing, so a scaleTime longer than time would be cut short.
 */
#include "progression/ui/FloatingTextBehaviour.h"

#include "engine/core/GameObject.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"

namespace Orvane::Kelporia {

void FloatingTextBehaviour::Reflect(Engine::TypeBuilder<FloatingTextBehaviour>& t) {
    t.Field("floatingText", &FloatingTextBehaviour::floatingText)
        .Field("offset", &FloatingTextBehaviour::offset)
        .Field("time", &FloatingTextBehaviour::time)
        .Field("easing", &FloatingTextBehaviour::easing)
        .Field("scaleTime", &FloatingTextBehaviour::scaleTime)
        .Field("scaleAnimationCurve", &FloatingTextBehaviour::scaleAnimationCurve);
}

// Recorded once, because Activate sets the scale to 0 and a later reading would lose the original
// size.
void FloatingTextBehaviour::Awake() { defaultScale = transform().localScale(); }

void FloatingTextBehaviour::Activate(const std::string& text) {
    if (auto* label = floatingText.get()) label->SetText(text);
    // Must come before the new tweens: an old drift still running would switch the text off in the
    // middle of this showing.
    KillTweens();
    Engine::Handle<FloatingTextBehaviour> self(this);
    transform().SetLocalScale(Engine::Vector3(0));
    scaleCase = Tween::DoFloat(0, 1, scaleTime, [self](float t) {
        if (auto* s = self.get()) s->transform().SetLocalScale(s->defaultScale * s->scaleAnimationCurve.Evaluate(t));
    });
    StartDrift(offset, time, easing);
}

}  // namespace Orvane::Kelporia
