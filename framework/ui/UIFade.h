#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// Fades a window's group in and out on unscaled time.
class UIFade {
public:
    Engine::Handle<Engine::CanvasGroup> fadeCanvasGroup;

    static void Reflect(Engine::TypeBuilder<UIFade>& t) { t.Field("fadeCanvasGroup", &UIFade::fadeCanvasGroup); }

    // Alpha 1 at once, or from 0 to 1 over `duration` seconds.
    void Show(float duration, bool immediately = false);
    // Alpha 0 at once, or from 1 to 0 over `duration` seconds.
    void Hide(float duration, bool immediately = false);

private:
    void Fade(float from, float to, float duration, bool immediately);
    std::shared_ptr<TweenCase> fadeCase;
};

}  // namespace Orvane
