/*
 * Drives a container's badge in two modes: a fish count whose background is refitted the frame
 * after the text changes, and a delivery run that moves the canvas, fills a bar, calls back and
 * returns to the count. The badge is shown and hidden mainly by scaling its canvas between the
 * default scale and zero, so Init has to record that scale first. Running tweens are held in
 * members so that they can be killed, and the callbacks written here reach the badge through a
 * weak pointer to self.
 */
#include "port/containers/ContainerUIIndicator.h"

#include "engine/core/GameObject.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/ui/CountBadge.h"

namespace Orvane::Kelporia {

// The same twelve settings are copied by hand in operator=, so a new one needs a line in both
// places.
void ContainerUIIndicator::Reflect(Engine::TypeBuilder<ContainerUIIndicator>& t) {
    t.Field("canvas", &ContainerUIIndicator::canvas)
        .Field("backgroundRect", &ContainerUIIndicator::backgroundRect)
        .Field("storageUIPanel", &ContainerUIIndicator::storageUIPanel)
        .Field("fishIcon", &ContainerUIIndicator::fishIcon)
        .Field("capacity", &ContainerUIIndicator::capacity)
        .Field("deliveringUIPanel", &ContainerUIIndicator::deliveringUIPanel)
        .Field("deliveringProgressImage", &ContainerUIIndicator::deliveringProgressImage)
        .Field("deliveryCanvasPosition", &ContainerUIIndicator::deliveryCanvasPosition)
        .Field("leftPadding", &ContainerUIIndicator::leftPadding)
        .Field("rightPadding", &ContainerUIIndicator::rightPadding)
        .Field("middleGap", &ContainerUIIndicator::middleGap)
        .Field("showingDistance", &ContainerUIIndicator::showingDistance);
}

ContainerUIIndicator::ContainerUIIndicator(const ContainerUIIndicator& other) { *this = other; }

// self is not assigned: each badge keeps its own pointer, so a callback started by one badge
// cannot act on its copy. The copy still has to run Init to get its own capacity, scale and
// position.
ContainerUIIndicator& ContainerUIIndicator::operator=(const ContainerUIIndicator& other) {
    if (this == &other) return *this;
    canvas = other.canvas;
    backgroundRect = other.backgroundRect;
    storageUIPanel = other.storageUIPanel;
    fishIcon = other.fishIcon;
    capacity = other.capacity;
    deliveringUIPanel = other.deliveringUIPanel;
    deliveringProgressImage = other.deliveringProgressImage;
    deliveryCanvasPosition = other.deliveryCanvasPosition;
    leftPadding = other.leftPadding;
    rightPadding = other.rightPadding;
    middleGap = other.middleGap;
    showingDistance = other.showingDistance;
    return *this;
}

// The shared pointer is nulled first, so a callback that runs during or after the kills finds no
// badge. Clear leaves spawnCase alone, which is why it is killed separately.
ContainerUIIndicator::~ContainerUIIndicator() {
    *self = nullptr;
    Clear();
    Kill(spawnCase);
}

void ContainerUIIndicator::Kill(std::shared_ptr<TweenCase>& tweenCase) { CountBadge::Kill(tweenCase); }

// Call it while the canvas still has its normal scale and position: both are recorded here as the
// values to return to. After an instant Hide the scale would be read as zero and the badge could
// not grow again.
void ContainerUIIndicator::Init(int capacityValue, std::shared_ptr<Engine::Sprite> sprite, const Engine::Color& iconColor) {
    maxCapacity = capacityValue;
    blankSpace = leftPadding + rightPadding + middleGap;
    if (Engine::Canvas* c = canvas.get()) {
        isShowing = isVisible = c->gameObject().activeInHierarchy();
        defaultScale = c->transform().localScale();
        defaultCanvasPosition = c->transform().localPosition();
    }
    SetIcon(std::move(sprite));
    SetIconColor(iconColor);
    // Comes after maxCapacity and blankSpace are set, since the text shows the first and the
    // resize on the next frame uses the second.
    UpdateAmount(0);
}

// Several calls within one frame lead to a single resize, because each one kills the pending task
// of the call before.
void ContainerUIIndicator::UpdateAmount(int amount) {
    CountBadge::SetCountText(capacity.get(), amount, maxCapacity);
    Kill(updateTextCase);
    std::weak_ptr<ContainerUIIndicator*> weak = self;
    updateTextCase = Tween::NextFrame([weak] {
        if (auto s = weak.lock(); s && *s) (*s)->Resize();
    });
}

void ContainerUIIndicator::Resize() {
    Kill(backSizeCase);
    backSizeCase = CountBadge::ResizeBackground(capacity.get(), fishIcon.get(), backgroundRect.get(), blankSpace);
}

void ContainerUIIndicator::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* icon = fishIcon.get()) icon->SetSprite(std::move(sprite));
}

// Returns a reference, so the missing-image case needs an empty pointer that outlives the call.
const std::shared_ptr<Engine::Sprite>& ContainerUIIndicator::CurrentIcon() const {
    static const std::shared_ptr<Engine::Sprite> none;
    const Engine::Image* icon = fishIcon.get();
    return icon ? icon->sprite() : none;
}

void ContainerUIIndicator::SetIconColor(const Engine::Color& color) {
    if (Engine::Image* icon = fishIcon.get()) icon->SetColor(color);
}

void ContainerUIIndicator::Show(bool /*instant*/) { isShowing = true; }

// The instant form leaves the canvas object active at scale zero, so a later PlayerEnteredZone
// only has to scale it up. A running scale tween is killed first, or it would overwrite the zero.
void ContainerUIIndicator::Hide(bool instant) {
    isShowing = false;
    if (!instant) {
        PlayerLeavedZone();
        return;
    }
    Kill(spawnCase);
    if (Engine::Canvas* c = canvas.get()) {
        c->gameObject().SetActive(true);
        c->transform().SetLocalScale(Engine::Vector3(0.0f));
    }
    isVisible = false;
}

// Growing and shrinking share spawnCase, so a player who turns back midway replaces the running
// tween instead of having two pull at the same scale.
void ContainerUIIndicator::ScaleTo(const Engine::Vector3& scale) {
    Kill(spawnCase);
    if (Engine::Canvas* c = canvas.get())
        spawnCase = CountBadge::ScaleTo(c->transform(), scale);
}

void ContainerUIIndicator::PlayerEnteredZone() {
    ScaleTo(defaultScale);
    isVisible = true;
}

void ContainerUIIndicator::PlayerLeavedZone() {
    ScaleTo(Engine::Vector3(0.0f));
    isVisible = false;
}

Engine::Vector3 ContainerUIIndicator::DistancePointPosition() const {
    const Engine::Canvas* c = canvas.get();
    return c ? c->transform().position() : Engine::Vector3(0.0f);
}

// Resetting isDelivering also ends a run whose callback calls Clear: barFull tests the flag right
// after the callback. Panels, canvas position and the scale tween are left as they are.
void ContainerUIIndicator::Clear() {
    Kill(backSizeCase);
    Kill(updateTextCase);
    Kill(animationCase);
    isDelivering = false;
}

// With a canvas, a bar and a time of 10, the move takes 0.2 s, the bar 10 s, the callback fires at
// about 10.2 s and the count panel is back at about 10.5 s. Without a canvas the move is skipped.
void ContainerUIIndicator::EnableDeliveringPanel(float deliveringTime, SimpleCallback callback) {
    Engine::Canvas* c = canvas.get();
    Kill(animationCase);
    Kill(backSizeCase);
    // A count resize still pending would otherwise replace the delivery width set below.
    Kill(updateTextCase);
    isDelivering = true;
    if (Engine::GameObject* panel = storageUIPanel.get()) panel->SetActive(false);
    if (Engine::GameObject* panel = deliveringUIPanel.get()) panel->SetActive(true);
    if (Engine::Image* bar = deliveringProgressImage.get()) bar->SetFillAmount(0);
    if (Engine::RectTransform* background = backgroundRect.get())
        background->SetSizeDelta({DELIVERY_WIDTH, background->sizeDelta().y});

    std::weak_ptr<ContainerUIIndicator*> weak = self;
    auto badge = [weak]() -> ContainerUIIndicator* {
        auto s = weak.lock();
        return s ? *s : nullptr;
    };
    // Each step keeps its tween in animationCase, so Clear stops the sequence wherever it is.
    auto backToCount = [badge] {
        ContainerUIIndicator* b = badge();
        if (!b) return;
        b->animationCase.reset();
        b->isDelivering = false;
        if (Engine::Canvas* cv = b->canvas.get()) cv->transform().SetLocalPosition(b->defaultCanvasPosition);
        if (Engine::GameObject* panel = b->storageUIPanel.get()) panel->SetActive(true);
        if (Engine::GameObject* panel = b->deliveringUIPanel.get()) panel->SetActive(false);
    };
    auto barFull = [badge, backToCount, callback = std::move(callback)] {
        if (callback) callback();
        // The badge is looked up again because the callback may have destroyed it or cleared the
        // delivery.
        ContainerUIIndicator* b = badge();
        if (!b || !b->isDelivering) return;
        b->isShowing = false;
        b->PlayerLeavedZone();
        b->animationCase = Tween::DelayedCall(DELIVERY_BACK_DELAY, backToCount);
        if (!b->animationCase) backToCount();
    };
    auto fill = [badge, deliveringTime, barFull] {
        ContainerUIIndicator* b = badge();
        if (!b) return;
        Engine::Image* bar = b->deliveringProgressImage.get();
        // With nothing to fill, the end of the run still waits for the next frame, so the callback
        // does not fire inside this step.
        if (!bar || deliveringTime <= 0) {
            b->animationCase = Tween::NextFrame(barFull);
            return;
        }
        b->animationCase = TweenExtensions::DOFillAmount(*bar, 1, deliveringTime)->OnComplete(barFull);
    };
    if (c)
        animationCase = TweenExtensions::DOLocalMove(c->transform(), deliveryCanvasPosition, DELIVERY_MOVE_TIME)
                            ->SetEasing(Ease::Type::BackOut)
                            ->OnComplete(fill);
    else
        fill();
}

// Switches the canvas object only; isShowing, isVisible and the scale keep their values for
// Enable.
void ContainerUIIndicator::Disable() {
    if (Engine::Canvas* c = canvas.get()) c->gameObject().SetActive(false);
}

void ContainerUIIndicator::Enable() {
    if (Engine::Canvas* c = canvas.get()) c->gameObject().SetActive(true);
}

}  // namespace Orvane::Kelporia
