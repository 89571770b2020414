#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenCase.h"
#include "port/zones/IDistanceToggle.h"
#include "progression/ui/CountBadge.h"

namespace Orvane::Kelporia {

// The badge over a dock container: "count/capacity" with the fish icon, or a progress bar
// while the container is away. Its container registers it with the distance toggle, which
// scales it in when the player comes near and out when he leaves.
class ContainerUIIndicator : public IDistanceToggle {
public:
    static constexpr float SCALE_TIME = CountBadge::SCALE_TIME;
    static constexpr float RESIZE_TIME = CountBadge::RESIZE_TIME;
    static constexpr float DELIVERY_MOVE_TIME = 0.2f;  // seconds to the delivery place
    static constexpr float DELIVERY_BACK_DELAY = 0.3f; // seconds from the full bar to the count panel
    static constexpr float DELIVERY_WIDTH = 75;        // background width while delivering

    Engine::Handle<Engine::Canvas> canvas;  // the badge; its world position is the distance point
    Engine::Handle<Engine::RectTransform> backgroundRect;
    Engine::Handle<Engine::GameObject> storageUIPanel;
    Engine::Handle<Engine::Image> fishIcon;
    Engine::Handle<Engine::Text> capacity;
    Engine::Handle<Engine::GameObject> deliveringUIPanel;
    Engine::Handle<Engine::Image> deliveringProgressImage;
    Engine::Vector3 deliveryCanvasPosition{-3.2f, 5.3f, 0.0f};  // canvas local position while delivering
    float leftPadding = 5;
    float rightPadding = 5;
    float middleGap = 5;
    float showingDistance = 50;  // metres, horizontal

    ContainerUIIndicator() = default;
    // Copies the settings only: tweens and state stay with the original.
    ContainerUIIndicator(const ContainerUIIndicator& other);
    ContainerUIIndicator& operator=(const ContainerUIIndicator& other);
    ~ContainerUIIndicator();

    void Init(int maxCapacity, std::shared_ptr<Engine::Sprite> sprite, const Engine::Color& iconColor);
    // "amount/capacity"; the background follows on the next frame.
    void UpdateAmount(int amount);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void ResetIcon(std::shared_ptr<Engine::Sprite> sprite) { SetIcon(std::move(sprite)); }
    void SetIconColor(const Engine::Color& color);
    // Wants to be seen; the distance toggle shows it when the player is near.
    void Show(bool instant);
    void Hide(bool instant);
    // Stops the resize, the text layout and the delivery sequence.
    void Clear();
    // The progress bar over `deliveringTime` seconds, then `callback`, then the count again.
    void EnableDeliveringPanel(float deliveringTime, SimpleCallback callback);
    void Disable();
    void Enable();

    bool IsShowing() const override { return isShowing; }
    bool IsVisible() const override { return isVisible; }
    float ShowingDistance() const override { return showingDistance; }
    Engine::Vector3 DistancePointPosition() const override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    int MaxCapacity() const { return maxCapacity; }
    bool IsDelivering() const { return isDelivering; }
    const std::shared_ptr<Engine::Sprite>& CurrentIcon() const;

    static void Reflect(Engine::TypeBuilder<ContainerUIIndicator>& t);

private:
    void ScaleTo(const Engine::Vector3& scale);
    void Resize();
    static void Kill(std::shared_ptr<TweenCase>& tweenCase);

    int maxCapacity = 0;
    std::shared_ptr<TweenCase> backSizeCase;
    std::shared_ptr<TweenCase> updateTextCase;
    std::shared_ptr<TweenCase> spawnCase;
    std::shared_ptr<TweenCase> animationCase;  // the step of the delivery sequence under way
    bool isShowing = false;
    bool isVisible = false;
    bool isDelivering = false;
    float blankSpace = 15;
    Engine::Vector3 defaultScale{1.0f};
    Engine::Vector3 defaultCanvasPosition{0.0f};
    // Shared with the tween callbacks, which outlive the badge when its container goes.
    std::shared_ptr<ContainerUIIndicator*> self = std::make_shared<ContainerUIIndicator*>(this);
};

}  // namespace Orvane::Kelporia
