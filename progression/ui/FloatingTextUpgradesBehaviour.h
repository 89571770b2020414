#pragma once
#include <memory>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"
#include "progression/ui/FloatingTextBaseBehaviour.h"

namespace Orvane::Kelporia {

// The text an upgraded object shows: an icon and a message in the upgrade's colour that pop up,
// rise and fade inside a container, riding along with the object it was fixed to.
class FloatingTextUpgradesBehaviour final : public FloatingTextBaseBehaviour {
public:
    const char* TypeName() const override { return "FloatingTextUpgradesBehaviour"; }
    static void Reflect(Engine::TypeBuilder<FloatingTextUpgradesBehaviour>& t);

    void Activate(const std::string& text) override;
    void LateUpdate() override;

    // From now on the text stands at the target's position plus `offset` after every frame.
    void FixToTarget(Engine::Transform* target, const Engine::Vector3& offset);
    void SetIconAndColor(const std::shared_ptr<Engine::Sprite>& icon, const Engine::Color& color);

    bool IsFixedToTarget() const { return fixToTarget; }

    Engine::Handle<Engine::Transform> containerTransform;
    Engine::Handle<Engine::CanvasGroup> containerCanvasGroup;
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Text> floatingText;
    Engine::Vector3 offset{0, 1, 0};  // the container's rise, in the text's own units
    float time = 1;                   // seconds of the rise
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.3f;  // seconds of the pop
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float fadeTime = 1;  // seconds of the fade
    Ease::Type fadeEasing = Ease::Type::Linear;

private:
    Engine::Handle<Engine::Transform> targetTransform;
    Engine::Vector3 targetOffset{0.0f};
    bool fixToTarget = false;
    std::shared_ptr<TweenCase> fadeCase;  // the growth and rise are the base's scaleCase and moveCase
};

}  // namespace Orvane::Kelporia
