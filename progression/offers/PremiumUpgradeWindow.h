/*
 * Declares the premium window page, its animation values and the references it works through.
 * Interface objects and the zone are held by handles that are tested on use, sprites are shared,
 * and the upgrade and its stage are plain pointers that the window does not own. Reflect binds the
 * public references, while Init and SetUpgrade fill the private ones.
 */
#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPage.h"

namespace Orvane::Kelporia {

class BaseUpgrade;
struct BaseUpgradeStage;
class RewardedVideoPurchaseZoneBehaviour;

// Offers a premium upgrade stage for money or for a rewarded video.
class PremiumUpgradeWindow final : public UIPage {
public:
    const char* TypeName() const override { return "PremiumUpgradeWindow"; }

    static constexpr Engine::Vector2 DEFAULT_POSITION{0.0f, 95.0f};
    // The panel enters from here and leaves to here, 2095 units from its resting place in y (95 to
    // -2000).
    static constexpr Engine::Vector2 HIDE_POSITION{0.0f, -2000.0f};
    static constexpr float FADE_ALPHA = 0.25f;
    static constexpr float ANIMATION_TIME = 0.5f;     // seconds
    static constexpr float DISABLED_PRICE_ALPHA = 0.6f;

    Engine::Handle<Engine::Image> fadeImage;
    Engine::Handle<Engine::RectTransform> panelRectTransform;
    Engine::Handle<Engine::Image> previewImage;
    Engine::Handle<Engine::Image> buttonImage;
    Engine::Handle<Engine::Text> priceText;
    std::shared_ptr<Engine::Sprite> buttonActiveSprite;
    std::shared_ptr<Engine::Sprite> buttonDisableSprite;
    Engine::Handle<Engine::Button> closeButton;
    Engine::Handle<Engine::Button> purchaseButton;
    Engine::Handle<Engine::Button> rewardedVideoButton;

    // With a null targetUpgrade the offer is cleared and both ways of buying do nothing.
    void SetUpgrade(RewardedVideoPurchaseZoneBehaviour* zone, BaseUpgrade* targetUpgrade);
    void CloseButton();
    void PurchaseButton();
    void RewardedVideoButton();

    void Awake() override;
    void Init() override;
    void Show() override;
    void Hide() override;

    BaseUpgrade* TargetUpgrade() const { return targetUpgrade; }
    const std::string& UpgradeAnalyticsEvent() const { return upgradeAnalyticsEvent; }

    static void Reflect(Engine::TypeBuilder<PremiumUpgradeWindow>& t);

private:
    // The zone's stage is bought: the stage is raised, the window closes and the zone goes away.
    void CompletePurchase();

    BaseUpgrade* targetUpgrade = nullptr;  // owned by the registry
    // The stage SetUpgrade last displayed, or null if there was none. Buying asks the upgrade
    // again instead of relying on it.
    BaseUpgradeStage* nextUpgradeStage = nullptr;
    // Names the offer both when the video is suggested and when it is requested.
    std::string upgradeAnalyticsEvent;
    Engine::Handle<Engine::CanvasGroup> priceCanvasGroup;
    Engine::Handle<RewardedVideoPurchaseZoneBehaviour> rewardedVideoPurchaseZoneBehaviour;
};

}  // namespace Orvane::Kelporia
