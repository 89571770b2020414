/*
 * Shows an amount against a maximum on a badge in the world and scales it in or out with the
 * player's distance. Two flags carry the state: isShowing is what Show and Hide asked for,
 * isVisible is whether the badge is grown or growing. Update brings the second in line with the
 * first as the player moves, and LateUpdate fades the badge where it overlaps the player on
 * screen. Awake has to run before the first Show or resize, because it stores the scale and the
 * spacing they use.
 */
#include "progression/ui/CarUIIndicator.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Outline.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "progression/ui/CountBadge.h"

namespace Orvane::Kelporia {

void CarUIIndicator::Reflect(Engine::TypeBuilder<CarUIIndicator>& t) {
    t.Field("backgroundRect", &CarUIIndicator::backgroundRect)
        .Field("icon", &CarUIIndicator::icon)
        .Field("capacity", &CarUIIndicator::capacity)
        .Field("leftPadding", &CarUIIndicator::leftPadding)
        .Field("rightPadding", &CarUIIndicator::rightPadding)
        .Field("middleGap", &CarUIIndicator::middleGap)
        .Field("shouldFade", &CarUIIndicator::shouldFade)
        .Field("canvasGroup", &CarUIIndicator::canvasGroup)
        .Field("textOutline", &CarUIIndicator::textOutline);
}

CarUIIndicator::~CarUIIndicator() {
    // Clear stops the text and background work but leaves the scale tween, which is therefore
    // killed separately.
    Clear();
    CountBadge::Kill(spawnCase);
}

void CarUIIndicator::Awake() {
    // Summed once, so padding changed after Awake does not reach the background.
    blankSpace = leftPadding + rightPadding + middleGap;
    isShowing = isVisible = gameObject().activeInHierarchy();
    // Taken before any tween has touched the scale; PlayShow and the instant Show return to this
    // size.
    defaultScale = transform().localScale();
}

void CarUIIndicator::Init(int max, std::shared_ptr<Engine::Sprite> sprite) {
    maxCapacity = max;
    SetIcon(std::move(sprite));
    UpdateAmount(0);
}

void CarUIIndicator::Init(int max, std::shared_ptr<Engine::Sprite> sprite, const Engine::Color& color) {
    Init(max, std::move(sprite));
    SetIconColor(color);
}

void CarUIIndicator::UpdateAmount(int amount) {
    CountBadge::SetCountText(capacity.get(), amount, maxCapacity);
    // The text changes at once and the background a frame later. Killing the pending call first
    // means that three updates in one frame lead to one resize, made for the last text.
    CountBadge::Kill(updateTextCase);
    // The callback holds a handle, so a badge destroyed before the next frame is skipped.
    Engine::Handle<CarUIIndicator> self(this);
    updateTextCase = Tween::NextFrame([self] {
        CarUIIndicator* badge = self.get();
        if (!badge) return;
        badge->updateTextCase.reset();
        CountBadge::Kill(badge->backSizeCase);
        badge->backSizeCase = CountBadge::ResizeBackground(badge->capacity.get(), badge->icon.get(),
                                                           badge->backgroundRect.get(), badge->blankSpace);
    });
}

void CarUIIndicator::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* image = icon.get()) image->SetSprite(std::move(sprite));
}

void CarUIIndicator::SetIconColor(const Engine::Color& color) {
    if (Engine::Image* image = icon.get()) image->SetColor(color);
}

const std::shared_ptr<Engine::Sprite>& CarUIIndicator::CurrentIcon() const {
    // Gives the returned reference something lasting to point at when there is no image.
    static const std::shared_ptr<Engine::Sprite> none;
    const Engine::Image* image = icon.get();
    return image ? image->sprite() : none;
}

float CarUIIndicator::PlayerDistance() const {
    Engine::Vector3 offset = transform().position() - PlayerBehavior::Position();
    // Only ground distance counts: an offset of (3, 10, 4) measures 5.
    offset.y = 0.0f;
    return glm::length(offset);
}

void CarUIIndicator::PlayShow() {
    CountBadge::Kill(spawnCase);
    spawnCase = CountBadge::ScaleTo(transform(), defaultScale);
    // Set when the tween starts, not when it ends; otherwise Update would restart the growth each
    // frame.
    isVisible = true;
}

void CarUIIndicator::PlayHide() {
    CountBadge::Kill(spawnCase);
    spawnCase = CountBadge::ScaleTo(transform(), Engine::Vector3(0.0f));
    isVisible = false;
}

void CarUIIndicator::Show(bool instant) {
    isShowing = true;
    // Too far away, only the request is kept; Update grows the badge once the player comes within
    // range, with the tween even if `instant` was asked for.
    if (PlayerDistance() > MAX_VISIBLE_DISTANCE) return;
    if (!instant) {
        PlayShow();
        return;
    }
    // At its own size at once, so it does not wait for a grow that will never come.
    CountBadge::Kill(spawnCase);
    gameObject().SetActive(true);
    transform().SetLocalScale(defaultScale);
    isVisible = true;
}

void CarUIIndicator::Hide(bool instant) {
    // Cleared first, so Update leaves the badge hidden however near the player comes.
    isShowing = false;
    if (!instant) {
        PlayHide();
        return;
    }
    CountBadge::Kill(spawnCase);
    gameObject().SetActive(true);
    // Hidden means zero scale; the object itself stays active.
    transform().SetLocalScale(Engine::Vector3(0.0f));
    isVisible = false;
}

void CarUIIndicator::Clear() {
    CountBadge::Kill(backSizeCase);
    CountBadge::Kill(updateTextCase);
}

void CarUIIndicator::Update() {
    if (!isShowing) return;
    const float distance = PlayerDistance();
    // A distance exactly at the limit counts as near, here and in Show, so the two agree at the
    // edge.
    if (!isVisible && distance <= MAX_VISIBLE_DISTANCE)
        PlayShow();
    else if (isVisible && distance > MAX_VISIBLE_DISTANCE)
        PlayHide();
}

void CarUIIndicator::LateUpdate() {
    if (!shouldFade) return;
    Engine::CanvasGroup* group = canvasGroup.get();
    const Engine::Camera* camera = Engine::Camera::main();
    if (!group || !camera) return;
    Engine::Vector3 badge = camera->WorldToViewportPoint(transform().position());
    Engine::Vector3 player = camera->WorldToViewportPoint(PlayerBehavior::Position());
    // Depth is dropped so that only the distance on screen matters.
    badge.z = player.z = 0.0f;
    // Viewport distance 0 gives alpha 0.2, 0.05 gives 0.5 * 0.8 + 0.2 = 0.6, and 0.1 or more gives
    // 1.
    const float alpha = std::min(10.0f * glm::distance(badge, player), 1.0f) * 0.8f + 0.2f;
    group->SetAlpha(alpha);
    if (Engine::Outline* outline = textOutline.get()) {
        Engine::Color rim = outline->effectColor();
        // The outline fades out sooner than the badge: alpha 1 leaves it 0.5, 0.6 leaves 0.1, and
        // 0.5 or less leaves none.
        rim.a = std::max(alpha - 0.5f, 0.0f);
        outline->SetEffectColor(rim);
    }
}

}  // namespace Orvane::Kelporia
