/*
 * Supplies what floating texts share: stopping the tweens of an earlier showing, and a drift that
 * switches the text off at its end.
 */
#include "progression/ui/FloatingTextBaseBehaviour.h"

#include "engine/core/GameObject.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

void FloatingTextBaseBehaviour::KillTweens() {
    for (auto* c : {&scaleCase, &moveCase})
        if (*c) (*c)->Kill();
}

void FloatingTextBaseBehaviour::StartDrift(const Engine::Vector3& offset, float time, Ease::Type easing) {
    // The tween holds a handle, so a text that is gone before the drift ends is skipped.
    Engine::Handle<FloatingTextBaseBehaviour> self(this);
    // The end point is taken from the current position, so the text must be placed before this
    // call.
    moveCase = TweenExtensions::DOMove(transform(), transform().position() + offset, time)
                   ->SetEasing(easing)
                   ->OnComplete([self] {
                       if (auto* s = self.get()) s->gameObject().SetActive(false);
                   });
}

}  // namespace Orvane::Kelporia
