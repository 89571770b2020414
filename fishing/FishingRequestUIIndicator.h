#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "port/zones/IDistanceToggle.h"

namespace Orvane {
class Pool;
class TweenCase;
}  // namespace Orvane

namespace Orvane::Kelporia::Fishing {

class FishingController;
class FishingRequest;

// The fishing customer's bubble: a row per requested kind (icon and count) over the reward,
// shown while the player is near, and a tick or a cross once the request is over.
class FishingRequestUIIndicator : public IDistanceToggle {
public:
    static constexpr float EXTRA_HEIGHT = 15.0f;   // canvas units above the rows and the reward
    static constexpr float EXTRA_OFFSET = -17.0f;  // canvas units from one row to the next
    static constexpr float SCALE_TIME = 0.3f;      // seconds
    static constexpr Engine::Vector2 COMPLETE_SIZE{40.0f, 40.0f};

    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::GameObject> requestFishUIObject;  // a row: child 0 the icon, child 1 the count
    Engine::Handle<Engine::RectTransform> requestPanelRectTransform;
    Engine::Handle<Engine::RectTransform> rewardPanelRectTransform;
    Engine::Handle<Engine::Image> completeImage;
    std::shared_ptr<Engine::Sprite> completePositiveSprite;
    Engine::Color completePositiveColor{0, 1, 0, 1};
    std::shared_ptr<Engine::Sprite> completeNegaviteSprite;
    Engine::Color completeNegaviteColor{1, 0, 0, 1};
    Engine::Handle<Engine::Text> rewardAmountText;
    float showingDistance = 50.0f;  ///< metres, horizontal

    void Initialise(FishingController* controller);
    void SetRequest(const FishingRequest& request);
    // Enabled at zero scale: the distance toggle grows it.
    void Activate();
    void ShowAnimation();
    void HideAnimation();
    void CompleteRequest(bool success);
    void Disable();
    void EnableForceActivation();
    void DisableForceActivation() { isForceActivated = false; }
    bool IsForceActivated() const { return isForceActivated; }
    void SetIsShowing(bool value) { isShowing = value; }

    // Distance toggle.
    bool IsShowing() const override { return isShowing; }
    bool IsVisible() const override { return isVisible; }
    float ShowingDistance() const override { return showingDistance; }
    Engine::Vector3 DistancePointPosition() const override { return canvasPosition; }
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    static void Reflect(Engine::TypeBuilder<FishingRequestUIIndicator>& t);

private:
    void KillSpawn();

    bool isShowing = false;
    bool isVisible = false;
    bool isForceActivated = false;
    Engine::Handle<Engine::RectTransform> canvasRectTransform;
    std::shared_ptr<TweenCase> spawnCase;
    Engine::Vector3 defaultScale{1.0f};
    Engine::Vector2 defaultCanvasSize{0.0f};
    Engine::Vector3 canvasPosition{0.0f};
    std::shared_ptr<Pool> requestFishUIPool;
    Engine::Handle<FishingController> fishingController;
};

}  // namespace Orvane::Kelporia::Fishing
