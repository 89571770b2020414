#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia::CountBadge {

// What the world's count badges (over customers, stalls, the chef bar and the dock containers)
// share: the "{amount}/{maximum}" text, the background that follows the text's width, and the
// grow and shrink of the badge.
inline constexpr float SCALE_TIME = 0.3f;   // seconds of the show and hide animations
inline constexpr float RESIZE_TIME = 0.2f;  // seconds of the background's resize

void SetCountText(Engine::Text* text, int amount, int maxCapacity);
// The text's rectangle takes its preferred width and the background tweens to the padding, the
// icon and the text side by side; null (and nothing changed) when a part is missing.
std::shared_ptr<TweenCase> ResizeBackground(Engine::Text* text, Engine::Image* icon, Engine::RectTransform* background,
                                            float blankSpace);
// The badge's scale tweens to `scale`.
std::shared_ptr<TweenCase> ScaleTo(Engine::Transform& badge, const Engine::Vector3& scale);
// Kills a running tween and forgets it.
void Kill(std::shared_ptr<TweenCase>& tweenCase);

}  // namespace Orvane::Kelporia::CountBadge
