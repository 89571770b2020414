#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {

// The ride's countdown in the in-game interface: it slides in from the left edge while a
// board is ridden and shows the time left as minutes and seconds.
class HoverboardCountdownBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "HoverboardCountdownBehavior"; }
    static void Reflect(Engine::TypeBuilder<HoverboardCountdownBehavior>& t);

    static constexpr float SHOWN_X = 50.0f;     // anchored x, reference pixels
    static constexpr float HIDDEN_X = -350.0f;
    static constexpr float SLIDE_TIME = 0.3f;   // seconds

    Engine::Handle<Engine::Text> text;

    void Awake() override;
    void Show();
    void Hide();
    void UpdateCountdown(int secLeft);

    // "mm:ss": the minutes within the hour and the seconds; whole hours are dropped.
    static std::string Format(int secLeft);

private:
    void Slide(float x);

    Engine::Handle<Engine::RectTransform> rect;
    std::shared_ptr<TweenCase> rectTween;
};

}  // namespace Orvane::Kelporia
