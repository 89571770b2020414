/*
 * Scales an interface rectangle in and out with a two-part push tween, or sets the final scale at
 * once. Show and Hide share one tween slot and kill its occupant first, so two animations never
 * fight over the same scale.
 */
#include "framework/ui/UIScalableObject.h"

#include "engine/core/Transform.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane {

void UIScalableObject::Show(bool immediately, float scaleMultiplier) {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
    Engine::RectTransform* r = rect.get();
    if (!r) return;
    if (immediately) {
        r->transform().SetLocalScale(Engine::Vector3(1.0f));
        return;
    }
    r->transform().SetLocalScale(Engine::Vector3(0.0f));
    // With the default 0.55 seconds the swell takes 0.352 and the settling 0.198.
    scaleCase = TweenExtensions::DOPushScale(r->transform(), scaleMultiplier, 1.0f, 0.64f * showHideDuration,
                                             0.36f * showHideDuration, Ease::Type::CubicOut, Ease::Type::CubicIn);
}

void UIScalableObject::Hide(bool immediately, float scaleMultiplier, std::function<void()> onCompleted) {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
    Engine::RectTransform* r = rect.get();
    // A missing rectangle counts as already hidden, so the caller's completion still runs.
    if (immediately || !r) {
        if (r) r->transform().SetLocalScale(Engine::Vector3(0.0f));
        if (onCompleted) onCompleted();
        return;
    }
    scaleCase = TweenExtensions::DOPushScale(r->transform(), scaleMultiplier, 0.0f, 0.36f * showHideDuration,
                                             0.64f * showHideDuration, Ease::Type::CubicOut, Ease::Type::CubicIn);
    if (onCompleted) scaleCase->OnComplete(std::move(onCompleted));
}

}  // namespace Orvane
