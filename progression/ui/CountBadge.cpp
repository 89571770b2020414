/*
 * Writes a badge's count text, fits its background to the content and scales the whole badge,
 * through free functions that keep no state of their own. The tweens are handed back, so a caller
 * that may need to stop one has to hold on to it and pass it to Kill.
 */
#include "progression/ui/CountBadge.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia::CountBadge {

void SetCountText(Engine::Text* text, int amount, int maxCapacity) {
    if (text) text->SetText(fmt::format("{}/{}", amount, maxCapacity));
}

std::shared_ptr<TweenCase> ResizeBackground(Engine::Text* text, Engine::Image* icon, Engine::RectTransform* background,
                                            float blankSpace) {
    if (!text || !icon || !background) return nullptr;
    const float textWidth = text->preferredWidth();
    if (auto* rect = text->gameObject().GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({textWidth + 2, rect->sizeDelta().y});
    float iconWidth = 0;
    if (auto* rect = icon->gameObject().GetComponent<Engine::RectTransform>()) iconWidth = rect->sizeDelta().x;
    // With 15 of padding, an icon 40 wide and text 60 wide the background tweens to 115, keeping
    // its height. An icon without a rectangle counts as 0 wide.
    const Engine::Vector3 size{blankSpace + iconWidth + textWidth, background->sizeDelta().y, 0};
    return TweenExtensions::DOSize(*background, size, RESIZE_TIME)->SetEasing(Ease::Type::SineInOut);
}

std::shared_ptr<TweenCase> ScaleTo(Engine::Transform& badge, const Engine::Vector3& scale) {
    return TweenExtensions::DOScale(badge, scale, SCALE_TIME)->SetEasing(Ease::Type::SineInOut);
}

// Takes the pointer by reference so the caller's own copy ends up null; an empty one is accepted,
// so a second call does nothing.
void Kill(std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

}  // namespace Orvane::Kelporia::CountBadge
