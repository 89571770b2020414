#pragma once
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// An interface rectangle that pops in past its size and settles, or swells a little and
// shrinks away.
class UIScalableObject {
public:
    float showHideDuration = 0.55f;  // seconds
    Engine::Handle<Engine::RectTransform> rect;

    Engine::RectTransform* RectTransform() const { return rect.get(); }

    // From nothing to `scaleMultiplier` (0.64 of the time), then to 1.
    void Show(bool immediately, float scaleMultiplier);
    // To `scaleMultiplier` (0.36 of the time), then to nothing; then `onCompleted`.
    void Hide(bool immediately, float scaleMultiplier, std::function<void()> onCompleted = {});

    static void Reflect(Engine::TypeBuilder<UIScalableObject>& t) {
        t.Field("showHideDuration", &UIScalableObject::showHideDuration).Field("rect", &UIScalableObject::rect);
    }

private:
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Orvane
