/*
 * Draws the experience bar and runs the level-up panel. In a gain, PlayXpGainedAnimation sends the
 * stars off, OnStarHitted moves the back bar ahead as they land, and UpdateUI then brings the
 * front bar and the figures up to it. For a new level, ShowNewLevelPanel resets the panel and
 * starts PanelRoutine, which enables the close buttons at its end; ClosePanelButton slides the
 * panel away and PayReward pays and runs the stored callback. Awake has to record the resting
 * layout before a panel is shown. Deferred steps hold a handle and stop if the controller is gone.
 */
#include "progression/experience/ExperienceUIController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/publisher/PublisherService.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PoolSettings.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"
#include "framework/tween/TweenExtensions.h"
#include "integration/ads/AdsManager.h"
#include "integration/analytics/AnalyticsController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceStarsManager.h"
#include "progression/ui/UIGame.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kBarDelay = 0.5f;  // seconds before the bar catches up
constexpr float kBarTime = 0.3f;
constexpr float kWhiteBarTime = 0.1f;
constexpr float kFadeAlpha = 0.75f;
constexpr float kFadeTime = 0.4f;
constexpr float kSlideInTime = 0.3f;
constexpr float kStarsTime = 0.7f;
constexpr float kBigStarStartScale = 0.4f;
// With kStarsTime at 0.7 s, the small stars set off after 0.28 s and have 0.42 s left.
constexpr float kSmallStarsDelay = 0.4f;  // of the stars' progress before the small ones come
constexpr Engine::Vector2 kSmallStarsStart{0.0f, 90.0f};
constexpr Engine::Vector2 kLevelUpTextStart{0.0f, -60.0f};
constexpr float kBeforeCellsWait = 0.2f;
// The time from one cell to the next, so three cells take 1.5 s.
constexpr float kCellSlot = 0.5f;
constexpr float kRewardGroupTime = 0.4f;
constexpr float kCountTime = 0.8f;
constexpr float kClaimTextTime = 0.3f;
constexpr float kDoubleCountTime = 0.6f;
constexpr float kCloseFadeTime = 0.4f;
constexpr float kCloseSlideTime = 0.5f;
constexpr int kCellPoolSize = 3;

// Takes the pointer by reference and empties it, so that killing twice does nothing.
void Kill(std::shared_ptr<::Orvane::TweenCase>& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->SetText(value);
}

void SetImageAlpha(const Engine::Handle<Engine::Image>& image, float alpha) {
    if (Engine::Image* i = image.get()) i->SetAlpha(alpha);
}

Engine::Color LerpColor(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Rounds to the nearest whole number, so 12.6 reads as 13.
std::string Whole(float value) { return fmt::format("{:.0f}", value); }
}  // namespace

void ExperienceUIController::Reflect(Engine::TypeBuilder<ExperienceUIController>& t) {
    t.Field("expProgressFillImage", &ExperienceUIController::expProgressFillImage)
        .Field("expProgressBackFillImage", &ExperienceUIController::expProgressBackFillImage)
        .Field("expLevelText", &ExperienceUIController::expLevelText)
        .Field("expProgressText", &ExperienceUIController::expProgressText)
        .Field("starsHolder", &ExperienceUIController::starsHolder)
        .Field("starsManager", &ExperienceUIController::starsManager)
        .Field("expController", &ExperienceUIController::expController)
        .Field("newLevelPanel", &ExperienceUIController::newLevelPanel)
        .Field("fadePanelImage", &ExperienceUIController::fadePanelImage)
        .Field("newLevelPanelRectTransform", &ExperienceUIController::newLevelPanelRectTransform)
        .Field("newLevelPanelShineImage", &ExperienceUIController::newLevelPanelShineImage)
        .Field("bigStartRectTransform", &ExperienceUIController::bigStartRectTransform)
        .Field("leftSmallStartRectTransform", &ExperienceUIController::leftSmallStartRectTransform)
        .Field("rightSmallStartRectTransform", &ExperienceUIController::rightSmallStartRectTransform)
        .Field("levelUpTextRectTransform", &ExperienceUIController::levelUpTextRectTransform)
        .Field("newlyReachedLevelText", &ExperienceUIController::newlyReachedLevelText)
        .Field("unlockedItemsHolder", &ExperienceUIController::unlockedItemsHolder)
        .Field("unlockedItemPrefab", &ExperienceUIController::unlockedItemPrefab)
        .Field("rewardText", &ExperienceUIController::rewardText)
        .Field("claimText", &ExperienceUIController::claimText)
        .Field("rewardPanelCanvasGroup", &ExperienceUIController::rewardPanelCanvasGroup)
        .Field("closeFullscreenButton", &ExperienceUIController::closeFullscreenButton)
        .Field("claimCloseButton", &ExperienceUIController::claimCloseButton)
        .Field("multiplyRewardButton", &ExperienceUIController::multiplyRewardButton);
}

void ExperienceUIController::Awake() {
    if (unlockedItemPrefab)
        unlockedItemsPool = std::make_shared<::Orvane::PoolGeneric<UnlockedXPItemBehUI>>(
            ::Orvane::PoolSettings(unlockedItemPrefab.name(), unlockedItemPrefab, kCellPoolSize, true, unlockedItemsHolder.get()));
    // The resting places and rotations are recorded here because PanelRoutine overwrites them at
    // the start of each showing and needs them as its targets.
    if (Engine::RectTransform* r = leftSmallStartRectTransform.get()) {
        defaults.leftStarPosition = r->anchoredPosition();
        defaults.leftStarRotation = r->transform().localRotation();
    }
    if (Engine::RectTransform* r = rightSmallStartRectTransform.get()) {
        defaults.rightStarPosition = r->anchoredPosition();
        defaults.rightStarRotation = r->transform().localRotation();
    }
    if (Engine::RectTransform* r = levelUpTextRectTransform.get()) defaults.levelUpTextPosition = r->anchoredPosition();
    // Both colours have to be read before the first panel, since ShowNewLevelPanel sets the alpha
    // of the shine and of the claim text to 0.
    if (Engine::Image* shine = newLevelPanelShineImage.get()) defaults.shineColor = shine->color();
    if (Engine::Text* claim = claimText.get()) defaults.claimTextColor = claim->color();
    if (Engine::Button* b = multiplyRewardButton.get()) b->onClick.Add(this, &ExperienceUIController::MultiplyRewardButton);
    // Both buttons share one handler, which ignores a second press by itself.
    for (const auto* close : {&closeFullscreenButton, &claimCloseButton})
        if (Engine::Button* b = close->get()) b->onClick.Add(this, &ExperienceUIController::ClosePanelButton);
}

void ExperienceUIController::Init(ExperienceController& controller) {
    // Set before UpdateUI, which without a controller draws the full bar of the maximum level.
    expController = &controller;
    if (ExperienceStarsManager* stars = starsManager.get()) stars->SetExperienceUIController(this);
    // Besides drawing the saved state, this sets displayedExpPoints, from which the next animated
    // count starts.
    UpdateUI(true, {});
}

float ExperienceUIController::FillAmount() const {
    if (ExperienceController::IsMax()) return 1.0f;
    const ExperienceController* c = expController.get();
    if (!c) return 0.0f;
    const int req = c->CurrentLevelData().experienceRequired;
    const int next = c->NextLevelData().experienceRequired;
    // Two rows with the same threshold would divide by zero; the bar reads as empty instead.
    if (next == req) return 0.0f;
    // If the level begins at 100 and the next at 250, then 160 points give 60 / 150 = 0.4.
    const float fill = static_cast<float>(ExperienceController::ExperiencePoints() - req) / static_cast<float>(next - req);
    // Points at or past the next threshold hold the bar at full until the level itself is raised.
    return std::clamp(fill, 0.0f, 1.0f);
}

// The points are counted from the start of the level and not in total: 160 points in a level from
// 100 to 250 are passed as 60 and read "60/150".
std::string ExperienceUIController::ProgressText(int points) const {
    const ExperienceController* c = expController.get();
    const int span = c ? c->NextLevelData().experienceRequired - c->CurrentLevelData().experienceRequired : 0;
    return std::to_string(points) + "/" + std::to_string(span);
}

void ExperienceUIController::UpdateUI(bool instantly, SimpleCallback onComplete) {
    const std::string level = std::to_string(ExperienceController::CurrentLevel());
    ExperienceController* c = expController.get();
    // There is no next level to measure against, so the text is fixed and nothing is animated even
    // when instantly is false; onComplete runs before this returns.
    if (ExperienceController::IsMax() || !c) {
        SetText(expLevelText, level);
        if (Engine::Image* front = expProgressFillImage.get()) front->SetFillAmount(1.0f);
        SetText(expProgressText, MAX_TEXT);
        if (onComplete) onComplete();
        return;
    }
    const int req = c->CurrentLevelData().experienceRequired;
    const int points = ExperienceController::ExperiencePoints() - req;
    const float fill = FillAmount();
    // Kept before it is overwritten, as the count starts from the figure of the previous update.
    // The new figure is stored at once, so an update made during the delay continues from this
    // one's target.
    const int from = displayedExpPoints;
    displayedExpPoints = points;
    if (instantly) {
        if (Engine::Image* front = expProgressFillImage.get()) front->SetFillAmount(fill);
        if (Engine::Image* back = expProgressBackFillImage.get()) {
            back->SetFillAmount(fill);
            // The back bar shows only the part still to be filled, and here both bars are equal.
            back->gameObject().SetActive(false);
        }
        SetText(expLevelText, level);
        SetText(expProgressText, ProgressText(points));
        if (onComplete) onComplete();
        return;
    }
    const int span = c->NextLevelData().experienceRequired - req;
    Engine::Handle<ExperienceUIController> self(this);
    // The fill and the figures are captured by value, so the animation ends on the state at the
    // time of the call. The level text is the exception: finish reads it when the bar arrives.
    Tween::DelayedCall(kBarDelay, [self, fill, from, points, span, onComplete = std::move(onComplete)] {
        ExperienceUIController* ui = self.get();
        if (!ui) return;
        auto finish = [self, onComplete] {
            ExperienceUIController* ui = self.get();
            if (!ui) return;
            SetText(ui->expLevelText, std::to_string(ExperienceController::CurrentLevel()));
            if (onComplete) onComplete();
            if (Engine::Image* back = ui->expProgressBackFillImage.get()) {
                // Read after onComplete, which may have redrawn the front bar, so that the back
                // bar matches what is shown now.
                if (Engine::Image* front = ui->expProgressFillImage.get()) back->SetFillAmount(front->fillAmount());
                back->gameObject().SetActive(false);
            }
        };
        // Without a front image, finish still comes after the same time, so whoever waits for
        // onComplete is not left waiting.
        if (Engine::Image* front = ui->expProgressFillImage.get())
            TweenExtensions::DOFillAmount(*front, fill, kBarTime)->SetEasing(Ease::Type::SineIn)->OnComplete(finish);
        else
            Tween::DelayedCall(kBarTime, finish);
        // The value is rounded down, so 12.9 still reads as 12; the last step lands on the whole
        // figure.
        Tween::DoFloat(static_cast<float>(from), static_cast<float>(points), kBarTime, [self, span](float value) {
            if (ExperienceUIController* u = self.get())
                SetText(u->expProgressText,
                        std::to_string(static_cast<int>(std::floor(value))) + "/" + std::to_string(span));
        })->SetEasing(Ease::Type::SineIn);
    });
}

void ExperienceUIController::PlayXpGainedAnimation(int starsAmount, const Engine::Vector3& worldPos,
                                                   SimpleCallback onComplete) {
    hittedStarsAmount = 0;
    fixedStarsAmount = starsAmount;
    // FillAmount reads the controller's points as they are now, so the gain must already be added
    // when this is called. The front bar still shows the earlier fill, and the stars carry the
    // back bar from one to the other.
    targetFillAmount = FillAmount();
    currentFillAmount = expProgressFillImage ? expProgressFillImage->fillAmount() : 0.0f;
    Engine::Handle<ExperienceUIController> self(this);
    // The lambda is mutable because it moves onComplete out when it runs, so it serves a single
    // call.
    auto afterStars = [self, onComplete = std::move(onComplete)]() mutable {
        if (ExperienceUIController* ui = self.get()) ui->UpdateUI(false, std::move(onComplete));
    };
    // Without a stars manager the bar is updated right away, and onComplete is still passed on.
    if (ExperienceStarsManager* stars = starsManager.get())
        stars->PlayXpGainedAnimation(starsAmount, worldPos, std::move(afterStars));
    else
        afterStars();
}

void ExperienceUIController::OnStarHitted() {
    hittedStarsAmount += 1;
    // The previous tween would go on writing the same fill. The new one starts from wherever the
    // back bar stands, so stars landing close together give one continuous movement.
    Kill(whiteFillbarCase);
    Engine::Image* back = expProgressBackFillImage.get();
    if (!back) return;
    back->gameObject().SetActive(true);
    // Stars of an earlier gain may still arrive after a gain of none: they count in full.
    const float share = fixedStarsAmount > 0
                            ? std::clamp(static_cast<float>(hittedStarsAmount) / static_cast<float>(fixedStarsAmount), 0.0f, 1.0f)
                            : 1.0f;
    // From a fill of 0.2 towards 0.6 with 5 stars, the second arrival aims at 0.2 + 0.4 * 2 / 5 =
    // 0.36. Counting from the fill at the start of the gain keeps rounding errors from adding up.
    whiteFillbarCase = TweenExtensions::DOFillAmount(*back, currentFillAmount + (targetFillAmount - currentFillAmount) * share,
                                                     kWhiteBarTime)
                           ->SetEasing(Ease::Type::SineIn);
}

void ExperienceUIController::SetCloseButtonsInteractable(bool interactable) {
    for (const auto* close : {&closeFullscreenButton, &claimCloseButton})
        if (Engine::Button* b = close->get()) b->SetInteractable(interactable);
}

void ExperienceUIController::SetMultiplyInteractable(bool interactable) {
    if (Engine::Button* b = multiplyRewardButton.get()) b->SetInteractable(interactable);
}

void ExperienceUIController::ShowNewLevelPanel(const ExperienceLevelData& data, SimpleCallback onClosed) {
    if (!newLevelPanel) {
        // Nothing could ever close it: the level's reward is paid and play goes on.
        Engine::Debug::LogError("[Experience UI]: '{}' has no level-up panel; its reward is paid at once",
                                gameObject().name());
        levelData = data;
        currentMoneyReward = data.moneyReward;
        // Stored before PayReward, which takes the callback from this field and runs it.
        OnNewLevelPanelClosed = std::move(onClosed);
        PayReward();
        return;
    }
    // Paired with the Resume in ClosePanelButton. It comes after the early return above, because
    // without a panel nothing would resume the camera.
    TutorialCamera::Pause();
    FloatingJoystick::HideAndReset();
    levelData = data;
    OnNewLevelPanelClosed = std::move(onClosed);

    // The claim text stays off until PanelRoutine has finished counting the reward.
    if (Engine::Text* claim = claimText.get()) {
        claim->SetAlpha(0.0f);
        claim->gameObject().SetActive(false);
    }
    SetImageAlpha(fadePanelImage, 0.0f);
    SetImageAlpha(newLevelPanelShineImage, 0.0f);
    // Closing becomes possible only at the end of PanelRoutine, so the slide-out cannot start
    // while the intro is still moving the panel.
    SetCloseButtonsInteractable(false);
    // Until the reward shows: a press during the intro would double a reward not yet counted.
    SetMultiplyInteractable(false);
    if (Engine::CanvasGroup* group = rewardPanelCanvasGroup.get()) group->SetAlpha(0.0f);

    if (Engine::GameObject* panel = newLevelPanel.get()) panel->SetActive(true);
    SetText(newlyReachedLevelText, std::to_string(ExperienceController::CurrentLevel()));

    // Frees the cells of the previous panel for reuse; the handles in rewardPanels refer to those
    // same cells and go with them.
    if (unlockedItemsPool) unlockedItemsPool->ReturnToPoolEverything(false);
    rewardPanels.clear();
    // Every cell is taken before any is filled: a skin cell without a skin to give deactivates
    // itself, and must not be handed out again for the next item.
    std::vector<std::pair<UnlockedXPItemBehUI*, const UnlockedXPItemData*>> taken;
    // The list keeps pointers into data, which is why it is filled and used up within this call.
    for (const UnlockedXPItemData& item : data.unlockedBonusItems)
        if (UnlockedXPItemBehUI* cell = unlockedItemsPool ? unlockedItemsPool->GetPooledComponent(true) : nullptr)
            taken.emplace_back(cell, &item);
    for (auto& [cell, item] : taken) {
        cell->Init(*item);
        rewardPanels.emplace_back(cell);
    }

    // Starts again from the single reward, undoing a doubling made on the previous panel. It has
    // to be set before PanelRoutine counts up to it.
    currentMoneyReward = data.moneyReward;
    SetText(rewardText, "0");
    if (Engine::Image* fade = fadePanelImage.get()) TweenExtensions::DOFade(*fade, kFadeAlpha, kFadeTime);
    if (Engine::RectTransform* panel = newLevelPanelRectTransform.get()) panel->SetAnchoredPosition(HIDE_POSITION);
    Engine::PublisherService::Current().RewardedAdSuggested(RV_PLACEMENT,
                                                            Engine::PublisherService::kDefaultRewardedPlacementType);
    // A routine left from an earlier showing would move the same elements and could enable the
    // buttons too early.
    Tween::StopCustomCoroutine(panelRoutine);
    panelRoutine = Tween::InvokeCoroutine(PanelRoutine(Engine::Handle<ExperienceUIController>(this)));
}

// Runs on the tween host, so that it goes on whatever page is shown; it stops once the
// controller is gone.
Engine::Routine ExperienceUIController::PanelRoutine(Engine::Handle<ExperienceUIController> self) {
    // The controller can be destroyed while the routine is suspended, so this pointer is fetched
    // and tested again after every wait.
    ExperienceUIController* ui = self.get();
    if (!ui) co_return;
    auto setScale = [](const Engine::Handle<Engine::RectTransform>& r, float s) {
        if (Engine::RectTransform* t = r.get()) t->transform().SetLocalScale(Engine::Vector3(s));
    };
    auto place = [](const Engine::Handle<Engine::RectTransform>& r, const Engine::Vector2& p) {
        if (Engine::RectTransform* t = r.get()) t->SetAnchoredPosition(p);
    };
    auto turn = [](const Engine::Handle<Engine::RectTransform>& r, const Engine::Quaternion& q) {
        if (Engine::RectTransform* t = r.get()) t->transform().SetLocalRotation(q);
    };
    // The quaternion constructor takes w first, so this is no rotation.
    const Engine::Quaternion identity(1, 0, 0, 0);

    setScale(ui->bigStartRectTransform, kBigStarStartScale);
    for (const auto* star : {&ui->leftSmallStartRectTransform, &ui->rightSmallStartRectTransform}) {
        setScale(*star, 0.0f);
        place(*star, kSmallStarsStart);
        turn(*star, identity);
    }
    place(ui->levelUpTextRectTransform, kLevelUpTextStart);
    // ShowNewLevelPanel has set this colour's alpha to 0, so blending towards the recorded colour
    // fades the shine in.
    const Engine::Color shineFrom = ui->newLevelPanelShineImage ? ui->newLevelPanelShineImage->color() : Engine::Color();

    // Slide in.
    for (float s = 0;;) {
        // Progress is a share of the whole time: a frame of 0.03 s adds 0.1. It can step past 1,
        // so it is capped before easing, and the last pass draws the end state before leaving the
        // loop.
        s += Engine::Time::deltaTime() / kSlideInTime;
        const float e = std::clamp(Ease::Interpolate(std::min(s, 1.0f), Ease::Type::CircOut), 0.0f, 1.0f);
        // The end position is set outright, so the panel rests exactly there whatever the easing
        // returns.
        place(ui->newLevelPanelRectTransform, s >= 1.0f ? DEFAULT_POSITION : glm::mix(HIDE_POSITION, DEFAULT_POSITION, e));
        if (Engine::Image* shine = ui->newLevelPanelShineImage.get()) shine->SetColor(LerpColor(shineFrom, ui->defaults.shineColor, e));
        if (s >= 1.0f) break;
        co_await Engine::WaitForNextFrame();
        if (!(ui = self.get())) co_return;
    }
    co_await Engine::WaitForNextFrame();
    if (!(ui = self.get())) co_return;

    // The stars: the big one grows, the small ones fly out to their places a little later.
    for (float s = 0;;) {
        s += Engine::Time::deltaTime() / kStarsTime;
        const float p = std::min(s, 1.0f);
        // BackOut runs past 1 before it settles, and this is left unclamped so that the star
        // swells beyond full size and falls back. The places below are written as start plus
        // difference times progress, which carries past the target in the same way.
        const float big = Ease::Interpolate(p, Ease::Type::BackOut);
        setScale(ui->bigStartRectTransform, kBigStarStartScale + (1.0f - kBigStarStartScale) * big);
        // Stretches the remaining part of the progress over the full range: p = 0.4 gives 0, p =
        // 0.7 gives 0.5 and p = 1 gives 1.
        const float k = Ease::Interpolate(std::clamp((p - kSmallStarsDelay) / (1.0f - kSmallStarsDelay), 0.0f, 1.0f),
                                          Ease::Type::BackOut);
        const Defaults& d = ui->defaults;
        place(ui->leftSmallStartRectTransform, kSmallStarsStart + (d.leftStarPosition - kSmallStarsStart) * k);
        place(ui->rightSmallStartRectTransform, kSmallStarsStart + (d.rightStarPosition - kSmallStarsStart) * k);
        turn(ui->leftSmallStartRectTransform, glm::slerp(identity, d.leftStarRotation, k));
        turn(ui->rightSmallStartRectTransform, glm::slerp(identity, d.rightStarRotation, k));
        setScale(ui->leftSmallStartRectTransform, k);
        setScale(ui->rightSmallStartRectTransform, k);
        // Driven by the big star's progress, so the text and the star settle together.
        place(ui->levelUpTextRectTransform, kLevelUpTextStart + (d.levelUpTextPosition - kLevelUpTextStart) * big);
        if (s >= 1.0f) break;
        co_await Engine::WaitForNextFrame();
        if (!(ui = self.get())) co_return;
    }

    co_await Engine::WaitForSeconds(kBeforeCellsWait);
    if (!(ui = self.get())) co_return;
    // Copied, so that the loop stays valid if rewardPanels changes during one of the waits.
    const std::vector<Engine::Handle<UnlockedXPItemBehUI>> cells = ui->rewardPanels;
    for (const auto& handle : cells) {
        // A cell without a skin to give stays hidden but keeps its place in the timing.
        if (UnlockedXPItemBehUI* cell = handle.get(); cell && cell->gameObject().activeSelf()) cell->Show();
        co_await Engine::WaitForSeconds(kCellSlot);
        if (!(ui = self.get())) co_return;
    }

    // Doubling is allowed from here on, because the count below reads currentMoneyReward afresh in
    // each frame.
    ui->SetMultiplyInteractable(true);
    if (Engine::CanvasGroup* group = ui->rewardPanelCanvasGroup.get()) TweenExtensions::DOFade(*group, 1.0f, kRewardGroupTime);

    // The count shows the reward being paid now, doubled or not.
    for (float s = 0;;) {
        // Unlike the loops above, this one draws before it advances, so the count begins at "+0".
        const float e = std::clamp(Ease::Interpolate(std::min(s, 1.0f), Ease::Type::CubicIn), 0.0f, 1.0f);
        // With a reward of 200, e = 0.5 shows "+100"; if the reward has become 400 by then, it
        // shows "+200".
        SetText(ui->rewardText, "+" + Whole(e * static_cast<float>(ui->currentMoneyReward)));
        if (s >= 1.0f) break;
        co_await Engine::WaitForNextFrame();
        if (!(ui = self.get())) co_return;
        s += Engine::Time::deltaTime() / kCountTime;
    }

    // Written once more from the integer, since a large amount can lose its last digits when it
    // passes through a float.
    SetText(ui->rewardText, "+" + std::to_string(ui->currentMoneyReward));
    if (Engine::Text* claim = ui->claimText.get()) {
        Engine::Color c = ui->defaults.claimTextColor;
        c.a = 0.0f;
        claim->SetColor(c);
        claim->gameObject().SetActive(true);
        TweenExtensions::DOColor(*claim, ui->defaults.claimTextColor, kClaimTextTime);
    }
    // With two cells this comes about 3 s after the start: 0.3 for the slide, 0.7 for the stars,
    // 0.2 of waiting, 1.0 for the cells and 0.8 for the count.
    ui->SetCloseButtonsInteractable(true);
}

void ExperienceUIController::MultiplyRewardButton() {
    // Switched off before the video is asked for, so a second press cannot ask for another. It
    // comes back on only if no reward was earned; after a doubling it stays off until the next
    // panel.
    SetMultiplyInteractable(false);
    AdsManager::RewardedVideoName = RV_PLACEMENT;
    Engine::Handle<ExperienceUIController> self(this);
    AdsManager::ShowRewardBasedVideo(
        [self](bool hasReward) {
            ExperienceUIController* ui = self.get();
            if (!ui) return;
            if (!hasReward) {
                ui->SetMultiplyInteractable(true);
                return;
            }
            const int before = ui->currentMoneyReward;
            // The amount is doubled at once and only the text counts up, from 150 to 300 for
            // instance. Closing during that count therefore pays the full 300.
            ui->currentMoneyReward = before * 2;
            Kill(ui->rewardCountCase);
            ui->rewardCountCase = Tween::DoFloat(static_cast<float>(before), static_cast<float>(ui->currentMoneyReward),
                                                 kDoubleCountTime, [self](float value) {
                                                     if (ExperienceUIController* u = self.get())
                                                         SetText(u->rewardText, std::to_string(static_cast<int>(value)));
                                                 });
        },
        true);
}

void ExperienceUIController::ClosePanelButton() {
    // A press during the slide-out would start it again and lead to a second payment.
    if (levelUpPanelCloseTween && levelUpPanelCloseTween->isRunning()) return;
    // Closed already: the reward is on its way or paid.
    if (!newLevelPanel || !newLevelPanel->activeSelf()) return;
    if (Engine::Image* fade = fadePanelImage.get()) TweenExtensions::DOFade(*fade, 0.0f, kCloseFadeTime);
    Engine::Handle<ExperienceUIController> self(this);
    // Runs once the panel is out of view. Hiding the panel makes later presses do nothing, and the
    // payment waits until the money animation calls back.
    auto slid = [self] {
        ExperienceUIController* ui = self.get();
        if (!ui) return;
        TutorialCamera::Resume();
        if (Engine::GameObject* panel = ui->newLevelPanel.get()) panel->SetActive(false);
        UIGame::PlayMoneyRewardAnimation([self] {
            if (ExperienceUIController* u = self.get()) u->PayReward();
        });
    };
    // Without a panel transform there is nothing to slide, but the same delay still leads to the
    // same closing steps, so the reward is paid either way.
    if (Engine::RectTransform* panel = newLevelPanelRectTransform.get())
        levelUpPanelCloseTween = TweenExtensions::DOAnchoredPosition(*panel, HIDE_POSITION, kCloseSlideTime)
                                     ->SetEasing(Ease::Type::CircIn)
                                     ->OnComplete(slid);
    else
        levelUpPanelCloseTween = Tween::DelayedCall(kCloseSlideTime, slid);
}

void ExperienceUIController::PayReward() {
    // Read once, so the currency and the analytics receive the same amount.
    const int reward = currentMoneyReward;
    CurrenciesController::Add(Currency::Type::Money, reward, true);
    AnalyticsController::OnMoneyPicked(Currency::Type::Money, static_cast<float>(reward), "New Level", "0");
    // The callback is moved out and the field cleared before the call, since the callback may show
    // the next level's panel and store a new one here. The money is added before that, so the
    // callback finds the balance already credited.
    SimpleCallback closed = std::move(OnNewLevelPanelClosed);
    OnNewLevelPanelClosed = {};
    if (closed) closed();
}

}  // namespace Orvane::Kelporia
