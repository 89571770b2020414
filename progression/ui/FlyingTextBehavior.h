#pragma once
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenCase.h"

namespace Orvane::Kelporia {

// The in-game page's gain text: "+" and the money gained, collecting gains while it pulses,
// growing and pulsing faster the longer it collects, until it flies to the money counter.
class FlyingTextBehavior final : public Engine::Behaviour {
public:
    static constexpr float minScale = 1.0f;
    static constexpr float maxScale = 1.5f;
    static constexpr float maxDuration = 10.0f;  // seconds to the fullest pulse
    static constexpr float minValue = 0.1f;      // pulse amplitude
    static constexpr float maxValue = 0.2f;
    static constexpr float minAnimSpeed = 0.6f;  // pulses a second
    static constexpr float maxAnimSpeed = 0.75f;
    static constexpr float START_DROP = 50.0f;   // canvas units below its place it rises from

    const char* TypeName() const override { return "FlyingTextBehavior"; }
    static void Reflect(Engine::TypeBuilder<FlyingTextBehavior>& t);

    void Awake() override;
    void Update() override;

    // Rises into `position` (anchored in `parent`) and starts collecting from 0.
    void Init(Engine::RectTransform* parent, const std::shared_ptr<Engine::Sprite>& icon, const Engine::Vector2& position);
    void UpdateText(int value);
    // Flies to `finalPosition` (anchored) and stops collecting; onComplete runs on arrival.
    void Fly(const Engine::Vector2& finalPosition, SimpleCallback onComplete);

    int Amount() const { return amount; }
    bool IsAlive() const { return isAlive; }
    float LastUpdateTime() const { return lastUpdateTime; }

    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::Image> image;
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Constant(0, 1, 0);  // pulse over one cycle
    int Order = 0;

private:
    void KillTweens();

    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    int amount = 0;
    float startTime = 0;
    float lastUpdateTime = 0;
    bool isAlive = false;
    std::shared_ptr<TweenCase> fadeCase, moveCase, scaleCase;
};

}  // namespace Orvane::Kelporia
