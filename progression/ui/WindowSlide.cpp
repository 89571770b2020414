/*
 * Starts the shared opening and closing motion of a window: a backdrop fade and a panel move of
 * equal length. The returned cases let the caller stop either one, and a missing part leaves its
 * case null.
 */
#include "progression/ui/WindowSlide.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

WindowSlide SlideWindowIn(Engine::Image* backdrop, float fadeAlpha, Engine::RectTransform* panel,
                          const Engine::Vector2& hidden, const Engine::Vector2& shown, float time) {
    WindowSlide slide;
    if (backdrop) {
        // Only the alpha is reset, so the backdrop keeps its tint.
        Engine::Color c = backdrop->color();
        c.a = 0.0f;
        backdrop->SetColor(c);
        slide.fade = TweenExtensions::DOFade(*backdrop, fadeAlpha, time);
    }
    if (panel) {
        panel->SetAnchoredPosition(hidden);
        // CircOut starts fast and slows down as the panel arrives.
        slide.move = TweenExtensions::DOAnchoredPosition(*panel, shown, time)->SetEasing(Ease::Type::CircOut);
    }
    return slide;
}

WindowSlide SlideWindowOut(Engine::Image* backdrop, Engine::RectTransform* panel, const Engine::Vector2& hidden,
                           float time, std::function<void()> finish) {
    WindowSlide slide;
    if (backdrop) slide.fade = TweenExtensions::DOFade(*backdrop, 0.0f, time);
    // The end of the panel's move, not of the fade, triggers finish. Without a panel it runs
    // before this function returns.
    if (panel)
        slide.move =
            TweenExtensions::DOAnchoredPosition(*panel, hidden, time)->SetEasing(Ease::Type::CircIn)->OnComplete(std::move(finish));
    else if (finish)
        finish();
    return slide;
}

}  // namespace Orvane::Kelporia
