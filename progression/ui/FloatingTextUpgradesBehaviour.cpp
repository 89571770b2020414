/*
 * Runs an upgrade's text from its pop to its removal. Activate resets the content and starts three
 * tweens side by side: a fade, a growth along a curve and a local move. The end of the move, not
 * of the fade, switches the object off. FixToTarget and SetIconAndColor have to follow Activate,
 * which drops the target and hides the icon. While fixed, LateUpdate moves the root and the tweens
 * move the container inside it, so both motions add up.
 */
#include "progression/ui/FloatingTextUpgradesBehaviour.h"

#include "engine/core/GameObject.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

void FloatingTextUpgradesBehaviour::Reflect(Engine::TypeBuilder<FloatingTextUpgradesBehaviour>& t) {
    t.Field("containerTransform", &FloatingTextUpgradesBehaviour::containerTransform)
        .Field("containerCanvasGroup", &FloatingTextUpgradesBehaviour::containerCanvasGroup)
        .Field("iconImage", &FloatingTextUpgradesBehaviour::iconImage)
        .Field("floatingText", &FloatingTextUpgradesBehaviour::floatingText)
        .Field("offset", &FloatingTextUpgradesBehaviour::offset)
        .Field("time", &FloatingTextUpgradesBehaviour::time)
        .Field("easing", &FloatingTextUpgradesBehaviour::easing)
        .Field("scaleTime", &FloatingTextUpgradesBehaviour::scaleTime)
        .Field("scaleAnimationCurve", &FloatingTextUpgradesBehaviour::scaleAnimationCurve)
        .Field("fadeTime", &FloatingTextUpgradesBehaviour::fadeTime)
        .Field("fadeEasing", &FloatingTextUpgradesBehaviour::fadeEasing);
}

void FloatingTextUpgradesBehaviour::Activate(const std::string& text) {
    fixToTarget = false;
    targetTransform.reset();
    if (auto* label = floatingText.get()) label->SetText(text);
    // Only an upgrade that names its icon shows one (SetIconAndColor, right after).
    if (Engine::Image* image = iconImage.get()) image->SetEnabled(false);
    KillTweens();
    // This case belongs to this class and not to the base, so it is killed separately; an old fade
    // would otherwise keep pulling down the alpha that is set to 1 below.
    if (fadeCase) fadeCase->Kill();
    Engine::Transform* container = containerTransform.get();
    if (!container) container = &transform();
    if (Engine::CanvasGroup* group = containerCanvasGroup.get()) {
        group->SetAlpha(1.0f);
        fadeCase = TweenExtensions::DOFade(*group, 0.0f, fadeTime)->SetEasing(fadeEasing);
    }
    container->SetLocalPosition(Engine::Vector3(0.0f));
    container->SetLocalScale(Engine::Vector3(0.0f));
    Engine::Handle<FloatingTextUpgradesBehaviour> self(this);
    Engine::Handle<Engine::Transform> scaled(container);
    // The curve's value is the uniform scale itself, so a curve that rises above 1 makes the text
    // overshoot its full size before settling.
    scaleCase = Tween::DoFloat(0, 1, scaleTime, [self, scaled](float t) {
        if (auto* s = self.get(); s && scaled) scaled->SetLocalScale(Engine::Vector3(s->scaleAnimationCurve.Evaluate(t)));
    });
    // The container starts at local zero, so `offset` is both its end point and the distance it
    // travels.
    moveCase = TweenExtensions::DOLocalMove(*container, offset, time)->SetEasing(easing)->OnComplete([self] {
        FloatingTextUpgradesBehaviour* s = self.get();
        if (!s) return;
        s->fixToTarget = false;
        s->gameObject().SetActive(false);
        s->transform().SetParent(nullptr, true);
    });
}

void FloatingTextUpgradesBehaviour::LateUpdate() {
    if (!fixToTarget) return;
    // Done in the late pass, so that a target moved in this frame's Update is followed without
    // lag. If the target is gone, the text stays where it last stood.
    if (Engine::Transform* target = targetTransform.get())
        transform().SetPosition(target->position() + targetOffset);
}

void FloatingTextUpgradesBehaviour::FixToTarget(Engine::Transform* target, const Engine::Vector3& targetOffsetValue) {
    targetTransform = target;
    targetOffset = targetOffsetValue;
    fixToTarget = true;
}

void FloatingTextUpgradesBehaviour::SetIconAndColor(const std::shared_ptr<Engine::Sprite>& icon, const Engine::Color& color) {
    if (Engine::Image* image = iconImage.get()) {
        image->SetSprite(icon);
        image->SetColor(color);
        // A null icon hides the image, while the label below still takes the colour.
        image->SetEnabled(icon != nullptr);
    }
    if (Engine::Text* label = floatingText.get()) label->SetColor(color);
}

}  // namespace Orvane::Kelporia
