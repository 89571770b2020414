#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {

// The tweens of a window's way in or out; either is null when the window lacks its part.
struct WindowSlide {
    std::shared_ptr<TweenCase> fade;
    std::shared_ptr<TweenCase> move;
};

// The way in: the backdrop fades from clear to `fadeAlpha` while the panel rises from `hidden`
// to `shown` (CircOut), both in `time` seconds.
WindowSlide SlideWindowIn(Engine::Image* backdrop, float fadeAlpha, Engine::RectTransform* panel,
                          const Engine::Vector2& hidden, const Engine::Vector2& shown, float time);
// The way out: the backdrop fades to clear while the panel sinks to `hidden` (CircIn); `finish`
// runs when the panel is there, or at once without a panel.
WindowSlide SlideWindowOut(Engine::Image* backdrop, Engine::RectTransform* panel, const Engine::Vector2& hidden,
                           float time, std::function<void()> finish);

}  // namespace Orvane::Kelporia
