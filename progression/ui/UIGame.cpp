/*
 * Runs the in-game page: the seagull's offer, the fishing button, the menu and drop buttons, the
 * top panel and the money reward animation. Awake publishes the page as the static instance, which
 * the static functions go through, and wires the buttons; Init then fetches the text pool. Update
 * launches the seagull on a timer and keeps looking for the player's storage until it is found.
 * Repeatable animations keep their tween in a slot that is killed before the next one starts, and
 * their callbacks hold handles, because the page may be gone when they run.
 */
#include "progression/ui/UIGame.h"

#include <cstring>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesUIController.h"
#include "framework/currencies/CurrencyCloud.h"
#include "framework/currencies/CurrencyUI.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UXButton.h"
#include "integration/analytics/AnalyticsController.h"
#include "integration/console/VantorConsoleController.h"
#include "port/level/LevelController.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/ui/UIRewardWindow.h"
#include "resources/money/MoneyBehavior.h"
#include "resources/money/MoneyUIManager.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kOpeningFadeTime = 0.3f;
constexpr float kFishingGrowTime = 0.3f;
constexpr float kFishingShrinkTime = 0.2f;
constexpr float kFishingPulseTime = 1.0f;
constexpr float kFishingPulseScale = 0.8f;
constexpr const char* kFlyingTextPool = "Flying Text";

// Stops the tween and empties its slot, so a slot is either null or holds the case started last.
void Kill(std::shared_ptr<::Orvane::TweenCase>& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.get()) go->SetActive(active);
}

// A missing rect gives zero, so Awake can read the resting places without checking which buttons
// the scene has.
Engine::Vector2 AnchoredOf(const Engine::Handle<Engine::RectTransform>& rect) {
    return rect ? rect->anchoredPosition() : Engine::Vector2(0.0f);
}
}  // namespace

int UIGame::CURRENCY_CLOUD_MONEY_HASH() {
    static const int hash = CurrencyCloud::StringToHash("Money");
    return hash;
}

void UIGame::Reflect(Engine::TypeBuilder<UIGame>& t) {
    t.Field("topCanvasGroup", &UIGame::topCanvasGroup)
        .Field("dropButton", &UIGame::dropButton)
        .Field("flyingTextParent", &UIGame::flyingTextParent)
        .Field("flyingTextPosition", &UIGame::flyingTextPosition)
        .Field("flyingTextUpShift", &UIGame::flyingTextUpShift)
        .Field("flyingTarget", &UIGame::flyingTarget)
        .Field("rewardFloatingTarget", &UIGame::rewardFloatingTarget)
        .Field("seagullButtonRectTrasnform", &UIGame::seagullButtonRectTrasnform)
        .Field("seagullVerticalMovementCurve", &UIGame::seagullVerticalMovementCurve)
        .Field("HiddenPageDelay", &UIGame::HiddenPageDelay)
        .Field("fishingButtonObject", &UIGame::fishingButtonObject)
        .Field("fadeImage", &UIGame::fadeImage)
        .Field("experienceUIController", &UIGame::experienceUIController)
        .Field("hoverboardCountdown", &UIGame::hoverboardCountdown)
        .Field("storeButton", &UIGame::storeButton)
        .Field("upgradeButton", &UIGame::upgradeButton)
        .Field("mapButton", &UIGame::mapButton)
        .Field("settingsButton", &UIGame::settingsButton);
}

// Accepts either kind of button; a plain Button wins when both are present, and an object with
// neither is skipped silently.
void UIGame::WireButton(Engine::GameObject* object, void (UIGame::*method)()) {
    if (!object) return;
    if (auto* button = object->GetComponent<Engine::Button>()) button->onClick.Add(this, method);
    else if (auto* animated = object->GetComponent<UXButton>()) animated->onClick.Add(this, method);
}

// Both flight accessors read what Awake handed to MoneyUIManager, not the page's own fields.
Engine::RectTransform* UIGame::FlyingTextParent() { return MoneyUIManager::FlightParent(); }

Engine::RectTransform* UIGame::FlyingTarget() { return MoneyUIManager::FlightTarget(); }

void UIGame::Awake() {
    instance = this;
    MoneyUIManager::SetFlightCanvas(flyingTextParent.get(), flyingTarget.get());
    // The handler is registered under `this`, the key by which OnDestroy removes it before the
    // captured pointer goes stale.
    MoneyBehavior::OnMoneyUISpawned().Add(this, [this](const Engine::Vector3& from) { FlyMoney(from); });
    fadeImageStatic = fadeImage;
    // The field holds the time of the next launch: Update compares it with the current time and
    // then moves it ahead by a cooldown.
    seagullLastActivationTime = Engine::Time::time() + SEAGULL_FIRST_COOLDOWN_TIME;
    IsSeagulPaused = false;
    // The game opens from black.
    if (Engine::Image* fade = fadeImage.get()) {
        fade->gameObject().SetActive(true);
        fade->SetAlpha(1.0f);
        Engine::Handle<Engine::Image> handle(fade);
        TweenExtensions::DOFade(*fade, 0.0f, kOpeningFadeTime)->OnComplete([handle] {
            // Switched off once transparent, so that the image no longer lies over the page.
            if (Engine::Image* f = handle.get()) f->gameObject().SetActive(false);
        });
    }
    // Read before any slide has moved the buttons, since ShowMenuButton brings them back to these
    // places.
    defaultUpgradesButtonPosition = AnchoredOf(upgradeButton);
    defaultStoreButtonPosition = AnchoredOf(storeButton);
    defaultMapButtonPosition = AnchoredOf(mapButton);

    WireButton(storeButton ? &storeButton->gameObject() : nullptr, &UIGame::StoreButton);
    WireButton(upgradeButton ? &upgradeButton->gameObject() : nullptr, &UIGame::UpgradeButton);
    WireButton(mapButton ? &mapButton->gameObject() : nullptr, &UIGame::MapButton);
    if (Engine::Button* b = settingsButton.get()) b->onClick.Add(this, &UIGame::ShowSettingsButton);
    WireButton(dropButton.get(), &UIGame::DropButton);
    WireButton(fishingButtonObject.get(), &UIGame::OnFishingButtonClicked);
    WireButton(seagullButtonRectTrasnform ? &seagullButtonRectTrasnform->gameObject() : nullptr,
               &UIGame::OnSeagullButtonClicked);
}

void UIGame::OnDestroy() {
    // Cleared only if it still points here, so destroying an old page after a new one's Awake
    // leaves the new one in charge. The shared fade image below follows the same rule.
    if (instance.get() == this) instance.reset();
    MoneyUIManager::ForgetFlightCanvas(flyingTextParent.get(), flyingTarget.get());
    MoneyBehavior::OnMoneyUISpawned().RemoveAll(this);
    if (fadeImageStatic.get() == fadeImage.get()) fadeImageStatic.reset();
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage()) {
        storage->OnEmptied.RemoveAll(this);
        storage->OnCountChanged.RemoveAll(this);
    }
}

// The flying target stays where the scene places it, over the money counter: flying bills end
// in the counter's icon.
void UIGame::Init() {
    flyingTextPool = PoolManager::GetPoolByName(kFlyingTextPool);
    // Switched off directly, because DisableFishingButton returns early while the flag is false
    // and the scene may have left the button on.
    SetActive(fishingButtonObject, false);
    isFishingButtonActive = false;
    SubscribeToPlayerStorage();
}

void UIGame::SubscribeToPlayerStorage() {
    SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage();
    // The flag is set only once a storage is found, so Update can call this every frame and the
    // handlers are still added a single time.
    if (!storage || storageSubscribed) return;
    storageSubscribed = true;
    storage->OnEmptied.Add(this, [this] { SetDropButtonState(false); });
    storage->OnCountChanged.Add(this, [this](int count) {
        // A count of 0 is left to OnEmptied, which switches the button off.
        if (count > 0) SetDropButtonState(true);
    });
}

void UIGame::Hide() {
    // The same value is the length of the top panel's fades, so after the first Hide they last
    // HIDE_DELAY instead of the scene's setting.
    HiddenPageDelay = HIDE_DELAY;
    Engine::Handle<UIGame> self(this);
    Tween::DelayedCall(HIDE_DELAY, [self] {
        // Shown again meanwhile: it stays.
        if (UIGame* page = self.get(); page && !page->IsPageDisplayed()) page->DisableCanvas();
    });
}

void UIGame::Update() {
    if (!storageSubscribed) SubscribeToPlayerStorage();  // the player came after the page
    const float now = Engine::Time::time();
    if (seagullLastActivationTime < now && !IsSeagulPaused) {
        // The timer moves on before the launch is tried, so a launch that LaunchSeagull refuses
        // waits a full cooldown instead of being tried again every frame.
        seagullLastActivationTime = now + SEAGULL_COOLDOWN_TIME;
        LaunchSeagull();
    }
}

ExperienceUIController* UIGame::GetExperienceUIController() const {
    // The field is a plain component handle, so the name check has to pass before the static_cast.
    // An empty handle or a component with another type name gives null.
    Engine::Component* c = experienceUIController.get();
    return c && std::strcmp(c->TypeName(), "ExperienceUIController") == 0 ? static_cast<ExperienceUIController*>(c)
                                                                         : nullptr;
}

// Sends money icons from the page to the money counter's icon. OnSeagullButtonClicked adds the
// money inside onComplete, so the callback also runs, at once, when the page or the counter is
// missing; otherwise the reward would be lost.
void UIGame::PlayMoneyRewardAnimation(SimpleCallback onComplete) {
    CurrenciesUIController* currencies = CurrenciesController::GetCurrenciesUIController();
    CurrencyUI* counter = currencies ? currencies->GetCurrencyUI(Currency::Type::Money) : nullptr;
    Engine::Image* icon = counter ? counter->Icon() : nullptr;
    UIGame* page = instance.get();
    Engine::RectTransform* from = page ? Engine::RectTransform::Find(page->gameObject()) : nullptr;
    Engine::RectTransform* to = icon ? Engine::RectTransform::Find(icon->gameObject()) : nullptr;
    if (!from || !to) {
        if (onComplete) onComplete();
        return;
    }
    CurrencyCloud::SpawnCurrency(CURRENCY_CLOUD_MONEY_HASH(), *from, *to, MONEY_REWARD_ICONS, "", std::move(onComplete));
}

void UIGame::HideTopPanel() {
    // Ends a running fade first, so that a hide and a show called close together do not pull the
    // alpha both ways.
    Kill(topPanelFadeCase);
    if (Engine::CanvasGroup* group = topCanvasGroup.get()) topPanelFadeCase = TweenExtensions::DOFade(*group, 0.0f, HiddenPageDelay);
}

void UIGame::ShowTopPanel() {
    Kill(topPanelFadeCase);
    if (Engine::CanvasGroup* group = topCanvasGroup.get()) topPanelFadeCase = TweenExtensions::DOFade(*group, 1.0f, HiddenPageDelay);
}

// ---- seagull ----

void UIGame::LaunchSeagull() {
    // All three conditions have to hold; otherwise this flight is skipped without a message.
    if (!VantorConsoleController::enableRV || !LevelController::CanShowRVs() || !LevelController::RVObjectsEnabled())
        return;
    Engine::RectTransform* seagull = seagullButtonRectTrasnform.get();
    if (!seagull) return;
    Kill(seagullMovementTweenCase);
    SeagullPreview::EnablePreview();
    seagull->gameObject().SetActive(true);
    // Put back at the start each time, since a click may have ended the last flight halfway.
    seagull->SetAnchoredPosition(SEAGULL_START);
    Engine::Handle<UIGame> self(this);
    seagullMovementTweenCase = TweenExtensions::DOAnchoredPositionWithVerticalOffset(
                                   *seagull, SEAGULL_END, seagullVerticalMovementCurve, SEAGULL_FLIGHT_TIME)
                                   ->OnComplete([self] {
                                       if (UIGame* page = self.get()) page->PutSeagullAway();
                                   });
}

// Reached both from the end of an unclicked flight and from a click, and harmless when the seagull
// is already away.
void UIGame::PutSeagullAway() {
    SeagullPreview::DisablePreview();
    Kill(seagullMovementTweenCase);
    if (Engine::RectTransform* seagull = seagullButtonRectTrasnform.get()) seagull->gameObject().SetActive(false);
}

void UIGame::OnSeagullButtonClicked() {
    // Put away first, so the button is gone before the window opens and cannot be clicked twice
    // for one offer.
    PutSeagullAway();
    // Read once, so the window, the money added and the analytics event all use the same amount.
    const int amount = LevelController::GetRVMoneyAmount();
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    if (!window) {
        Engine::Debug::LogError("[UI Game]: There is no reward window for the seagull's offer");
        return;
    }
    // The money is added only after two callbacks in a row: the window's, then the icon
    // animation's. Both capture just the amount, so neither depends on this page still existing.
    window->InitialiseAndActivate(RVType::Seagull, false, amount, {}, [amount] {
        PlayMoneyRewardAnimation([amount] {
            CurrenciesController::Add(Currency::Type::Money, amount, true);
            AnalyticsController::OnMoneyPicked(Currency::Type::Money, static_cast<float>(amount), "Seagull", "0");
        });
    });
}

// ---- fishing button ----

void UIGame::ShowFishingButton() {
    // A click sets isFishingPreviewed, and while that holds the button stays away although
    // isFishingButtonActive is false again.
    if (isFishingButtonActive || isFishingPreviewed) return;
    Engine::GameObject* button = fishingButtonObject.get();
    if (!button) return;
    isFishingButtonActive = true;
    button->SetActive(true);
    Kill(fishingScaleTween);
    button->transform().SetLocalScale(Engine::Vector3(0.0f));
    Engine::Handle<UIGame> self(this);
    fishingScaleTween = TweenExtensions::DOScale(button->transform(), 1.0f, kFishingGrowTime)
                            ->SetEasing(Ease::Type::BackOut)
                            ->OnComplete([self] {
                                UIGame* page = self.get();
                                Engine::GameObject* b = page ? page->fishingButtonObject.get() : nullptr;
                                // The page or the button may be gone by now, or the button hidden,
                                // and then no pulse may start.
                                if (!b || !page->isFishingButtonActive) return;
                                // The pulse between full size and 0.8 takes over the growth's
                                // slot, so one Kill stops whichever of the two is running.
                                page->fishingScaleTween = TweenExtensions::DOPingPongScale(
                                    b->transform(), 1.0f, kFishingPulseScale, kFishingPulseTime, Ease::Type::SineOut,
                                    Ease::Type::SineIn);
                            });
}

void UIGame::HideFishingButton() {
    if (!isFishingButtonActive) return;
    // Cleared before the shrinking starts, so ShowFishingButton is accepted meanwhile; its Kill
    // then stops the shrinking before the callback can switch the button off.
    isFishingButtonActive = false;
    Kill(fishingScaleTween);
    Engine::GameObject* button = fishingButtonObject.get();
    if (!button) return;
    Engine::Handle<Engine::GameObject> handle(button);
    fishingScaleTween = TweenExtensions::DOScale(button->transform(), 0.0f, kFishingShrinkTime)
                            ->SetEasing(Ease::Type::BackIn)
                            ->OnComplete([handle] {
                                if (Engine::GameObject* b = handle.get()) b->SetActive(false);
                            });
}

// Hides the button at once, without the shrinking of HideFishingButton.
void UIGame::DisableFishingButton() {
    if (!isFishingButtonActive) return;
    isFishingButtonActive = false;
    Kill(fishingScaleTween);
    SetActive(fishingButtonObject, false);
}

void UIGame::OnFishingButtonClicked() {
    if (!isFishingButtonActive) return;
    // Set before the listeners run and before HideFishingButton clears the other flag, so at no
    // point in between can ShowFishingButton bring the button back.
    isFishingPreviewed = true;
    FocusCustomer().Invoke();
    HideFishingButton();
}

Engine::Event<>& UIGame::FocusCustomer() {
    // Built on first use, so listeners can subscribe before any page exists.
    static Engine::Event<> event;
    return event;
}

// ---- menu buttons ----

void UIGame::ShowPageByName(std::string_view typeName) {
    // Pages are matched by the text of their TypeName, which spares this code their headers. The
    // first match is shown; without a page instance or a match only a warning is logged.
    UIGame* page = instance.get();
    if (page)
        for (UIPage* candidate : page->gameObject().world().FindObjectsOfType<UIPage>(true))
            if (candidate->TypeName() == typeName) {
                // typeid of the dereferenced pointer gives the page's real class, the key for
                // ShowPage, and not UIPage.
                UIController::ShowPage(std::type_index(typeid(*candidate)));
                return;
            }
    Engine::Debug::LogWarning("[UI Game]: There is no page {} in the scene", typeName);
}

void UIGame::StoreButton() { ShowPageByName("UIStore"); }
void UIGame::UpgradeButton() { ShowPageByName("UIUpgradesWindow"); }
void UIGame::MapButton() { ShowPageByName("UIMap"); }
void UIGame::ShowSettingsButton() { ShowPageByName("SettingsPanelUI"); }

void UIGame::HideStoreButton() {
    if (storeButton) storeButton->gameObject().SetActive(false);
}
void UIGame::HideUpgradeButton() {
    if (upgradeButton) upgradeButton->gameObject().SetActive(false);
}
void UIGame::HideMapButton() {
    if (mapButton) mapButton->gameObject().SetActive(false);
}

// Slides a button in from the side to its resting place. Each button passes its own slot, so all
// three can slide at the same time, and showing one again restarts only its own slide.
void UIGame::ShowMenuButton(const Engine::Handle<Engine::RectTransform>& button, const Engine::Vector2& defaultPosition,
                            std::shared_ptr<::Orvane::TweenCase>& tween) {
    Engine::RectTransform* rect = button.get();
    if (!rect) return;
    Kill(tween);
    // Only x differs from the resting place, so the slide is purely horizontal.
    rect->SetAnchoredPosition({BUTTON_SLIDE_START, defaultPosition.y});
    rect->gameObject().SetActive(true);
    tween = TweenExtensions::DOAnchoredPosition(*rect, defaultPosition, BUTTON_SLIDE_TIME)->SetEasing(Ease::Type::BackOut);
}

void UIGame::ShowStoreButton() { ShowMenuButton(storeButton, defaultStoreButtonPosition, storeSlideCase); }
void UIGame::ShowUpgradeButton() { ShowMenuButton(upgradeButton, defaultUpgradesButtonPosition, upgradeSlideCase); }
void UIGame::ShowMapButton() { ShowMenuButton(mapButton, defaultMapButtonPosition, mapSlideCase); }

// ---- drop button ----

void UIGame::DropButton() {
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage()) storage->Clear();
    // Called directly as well, so the button goes away even when there is no storage to report
    // that it was emptied.
    SetDropButtonState(false);
}

void UIGame::SetDropButtonState(bool state) { SetActive(dropButton, state); }

// ---- seagull preview ----

void SeagullPreview::Awake() {
    // The handle is taken before the object switches itself off, because EnablePreview reaches the
    // inactive preview through it.
    instance = this;
    // Without a parent, the preview's visibility depends on its own active flag alone.
    transform().SetParent(nullptr, true);
    gameObject().SetActive(false);
}

void SeagullPreview::EnablePreview() {
    if (SeagullPreview* p = instance.get()) p->gameObject().SetActive(true);
}

void SeagullPreview::DisablePreview() {
    if (SeagullPreview* p = instance.get()) p->gameObject().SetActive(false);
}

}  // namespace Orvane::Kelporia
