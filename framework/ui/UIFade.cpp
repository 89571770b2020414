/*
 * Fades a canvas group's alpha between 0 and 1; a new fade kills the running one and starts from
 * its own fixed value, so a Hide during a Show first jumps to 1.
 */
#include "framework/ui/UIFade.h"

#include "framework/tween/TweenExtensions.h"

namespace Orvane {

void UIFade::Show(float duration, bool immediately) { Fade(0, 1, duration, immediately); }
void UIFade::Hide(float duration, bool immediately) { Fade(1, 0, duration, immediately); }

void UIFade::Fade(float from, float to, float duration, bool immediately) {
    if (fadeCase) fadeCase->Kill();
    fadeCase.reset();
    Engine::CanvasGroup* group = fadeCanvasGroup.get();
    if (!group) return;
    if (immediately) {
        group->SetAlpha(to);
        return;
    }
    group->SetAlpha(from);
    fadeCase = TweenExtensions::DOFade(*group, to, duration, true);
}

}  // namespace Orvane
