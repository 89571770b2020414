/*
 * Slides the countdown panel in and out and writes the time left. Awake has to run first, as Slide
 * does nothing until rect is set.
 */
#include "progression/offers/HoverboardCountdownBehavior.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

void HoverboardCountdownBehavior::Awake() { rect = &Engine::RectTransform::Of(gameObject()); }

void HoverboardCountdownBehavior::Slide(float x) {
    // A Hide during a Show starts from wherever the panel is, with no older tween pulling the
    // other way.
    if (rectTween) rectTween->Kill();
    rectTween.reset();
    Engine::RectTransform* r = rect.get();
    if (!r) return;
    const Engine::Vector2 target(x, r->anchoredPosition().y);
    rectTween = TweenExtensions::DOAnchoredPosition(*r, target, SLIDE_TIME);
    if (rectTween) rectTween->SetEasing(Ease::Type::SineOut);
}

void HoverboardCountdownBehavior::Show() { Slide(SHOWN_X); }

void HoverboardCountdownBehavior::Hide() { Slide(HIDDEN_X); }

std::string HoverboardCountdownBehavior::Format(int secLeft) {
    // The sign is dropped, and widening first keeps the lowest int from overflowing. 125 gives
    // 02:05, and so does 3725, whose 62 minutes wrap to 2.
    const long long seconds = std::llabs(static_cast<long long>(secLeft));
    return fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60);
}

void HoverboardCountdownBehavior::UpdateCountdown(int secLeft) {
    if (Engine::Text* t = text.get()) t->SetText(Format(secLeft));
}

void HoverboardCountdownBehavior::Reflect(Engine::TypeBuilder<HoverboardCountdownBehavior>& t) {
    t.Field("text", &HoverboardCountdownBehavior::text);
}

}  // namespace Orvane::Kelporia
