#pragma once
#include <memory>
#include <string_view>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SimpleCallback.h"
#include "framework/pool/Pool.h"
#include "framework/tween/TweenCase.h"
#include "framework/ui/UIPage.h"

namespace Orvane::Kelporia {

class ExperienceUIController;

// The in-game interface: the page shown whenever no window is open. The top panel (money and
// the experience bar), the store, upgrades, map and settings buttons, the drop button that
// empties the player's hands, the fishing button, the seagull that offers free money for a
// rewarded video, a fade over the screen, and the anchors of the interface's flights: flying
// money lives under FlyingTextParent and flies toward FlyingTarget (the money counter).
class UIGame final : public UIPage {
public:
    static constexpr float SEAGULL_FIRST_COOLDOWN_TIME = 40.0f;  // seconds from creation to the first seagull
    static constexpr float SEAGULL_COOLDOWN_TIME = 80.0f;        // seconds between seagull attempts
    static constexpr float SEAGULL_FLIGHT_TIME = 6.0f;
    static constexpr Engine::Vector2 SEAGULL_START{-800.0f, 300.0f};
    static constexpr Engine::Vector2 SEAGULL_END{800.0f, 300.0f};
    static constexpr int MONEY_REWARD_ICONS = 25;
    static constexpr float HIDE_DELAY = 0.3f;           // seconds of the top panel's fade once hidden
    static constexpr float BUTTON_SLIDE_START = -100.0f;  // x a menu button slides in from
    static constexpr float BUTTON_SLIDE_TIME = 0.4f;
    // The key of the money icons' cloud: the string hash of "Money".
    static int CURRENCY_CLOUD_MONEY_HASH();

    const char* TypeName() const override { return "UIGame"; }
    static void Reflect(Engine::TypeBuilder<UIGame>& t);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override {}
    void Hide() override;

    static UIGame* Instance() { return instance.get(); }

    // Called by the level load.
    void OnLevelLoaded() {}
    // The bills' own interface flight is started by the money explosion instead.
    void FlyMoney(const Engine::Vector3& /*position*/) {}

    // Both measure anchored positions from the parent's top-left corner.
    static Engine::RectTransform* FlyingTextParent();
    static Engine::RectTransform* FlyingTarget();
    static Engine::Image* FadeImage() { return fadeImageStatic.get(); }

    // While set the seagull offer's clock does not fire (a camera focus, a level-up, fishing).
    static inline bool IsSeagulPaused = false;

    // 25 money icons fly from the page into the money counter; onComplete runs when they reach
    // it (at once without a counter).
    static void PlayMoneyRewardAnimation(SimpleCallback onComplete);

    void HideTopPanel();
    void ShowTopPanel();

    void ShowFishingButton();
    void HideFishingButton();
    void DisableFishingButton();
    void ResetFishingPreviewState() { isFishingPreviewed = false; }
    // Once per use of the shown button: the fishing mode brings the camera to its customer.
    void OnFishingButtonClicked();
    // The fishing controller's customer focus listens here.
    static Engine::Event<>& FocusCustomer();
    bool IsFishingButtonActive() const { return isFishingButtonActive; }

    void OnSeagullButtonClicked();

    void StoreButton();
    void UpgradeButton();
    void MapButton();
    void ShowSettingsButton();
    void HideStoreButton();
    void HideUpgradeButton();
    void HideMapButton();
    void ShowStoreButton();
    void ShowUpgradeButton();
    void ShowMapButton();

    void DropButton();
    void SetDropButtonState(bool state);

    ExperienceUIController* GetExperienceUIController() const;
    Engine::Component* HoverboardCountdown() const { return hoverboardCountdown.get(); }
    float SeagullLastActivationTime() const { return seagullLastActivationTime; }
    bool IsSeagullFlying() const { return seagullMovementTweenCase && seagullMovementTweenCase->isRunning(); }

    Engine::Handle<Engine::CanvasGroup> topCanvasGroup;
    Engine::Handle<Engine::GameObject> dropButton;
    Engine::Handle<Engine::RectTransform> flyingTextParent;
    Engine::Vector2 flyingTextPosition{0.0f};
    float flyingTextUpShift = 0;
    Engine::Handle<Engine::RectTransform> flyingTarget;
    Engine::Handle<Engine::RectTransform> rewardFloatingTarget;
    Engine::Handle<Engine::RectTransform> seagullButtonRectTrasnform;
    Engine::AnimationCurve seagullVerticalMovementCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    float HiddenPageDelay = 0.3f;  // seconds of the top panel's fades
    Engine::Handle<Engine::GameObject> fishingButtonObject;
    Engine::Handle<Engine::Image> fadeImage;
    Engine::Handle<Engine::Component> experienceUIController;  // an ExperienceUIController
    Engine::Handle<Engine::Component> hoverboardCountdown;     // the hoverboard ride's HoverboardCountdownBehavior
    Engine::Handle<Engine::RectTransform> storeButton;
    Engine::Handle<Engine::RectTransform> upgradeButton;
    Engine::Handle<Engine::RectTransform> mapButton;
    Engine::Handle<Engine::Button> settingsButton;

private:
    void LaunchSeagull();
    void PutSeagullAway();
    void SubscribeToPlayerStorage();
    void ShowMenuButton(const Engine::Handle<Engine::RectTransform>& button, const Engine::Vector2& defaultPosition,
                        std::shared_ptr<::Orvane::TweenCase>& tween);
    void WireButton(Engine::GameObject* object, void (UIGame::*method)());
    static void ShowPageByName(std::string_view typeName);

    static inline Engine::Handle<UIGame> instance;
    static inline Engine::Handle<Engine::Image> fadeImageStatic;

    std::shared_ptr<::Orvane::Pool> flyingTextPool;
    std::shared_ptr<::Orvane::TweenCase> topPanelFadeCase;
    std::shared_ptr<::Orvane::TweenCase> seagullMovementTweenCase;
    std::shared_ptr<::Orvane::TweenCase> fishingScaleTween;
    std::shared_ptr<::Orvane::TweenCase> storeSlideCase, upgradeSlideCase, mapSlideCase;
    float seagullLastActivationTime = 0;
    bool isFishingButtonActive = false;
    bool isFishingPreviewed = false;
    bool storageSubscribed = false;
    Engine::Vector2 defaultUpgradesButtonPosition{0.0f}, defaultStoreButtonPosition{0.0f}, defaultMapButtonPosition{0.0f};
};

// The scene object shown while the seagull flies.
class SeagullPreview final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "SeagullPreview"; }
    static void Reflect(Engine::TypeBuilder<SeagullPreview>&) {}

    void Awake() override;
    static SeagullPreview* Instance() { return instance.get(); }
    static void EnablePreview();
    static void DisablePreview();

private:
    static inline Engine::Handle<SeagullPreview> instance;
};

}  // namespace Orvane::Kelporia
