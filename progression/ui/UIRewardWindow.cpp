/*
 * Runs a rewarded offer from its set-up to the player's answer. InitialiseAndActivate stores the
 * callbacks, picks the content that matches the offer, fills the texts and asks the page system
 * for the window. GetRewardButton grants the reward directly or after a video, CloseButton reports
 * a refusal, and both then hide the page. Hide keeps the callbacks and the active content until
 * the panel has slid out and clears them afterwards, so whoever runs a callback takes a copy
 * first.
 */
#include "progression/ui/UIRewardWindow.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/publisher/PublisherService.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsManager.h"
#include "progression/ui/WindowSlide.h"

namespace Orvane::Kelporia {

namespace {
// An empty handle is passed over, so callers need not check the optional objects themselves.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

// A description whose placeholders the data got wrong is shown as written rather than lost.
std::string FormatDescription(const std::string& description, const std::vector<std::string>& params) {
    // The values are stored as strings: "Get {} coins" with the single value "50" gives "Get 50
    // coins". With no values, or with a numeric format such as {:d}, vformat throws and the raw
    // description is returned.
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& p : params) args.push_back(p);
    try {
        return fmt::vformat(description, args);
    } catch (const fmt::format_error& e) {
        Engine::Debug::LogError("[Reward Window]: description \"{}\" does not fit its values: {}", description, e.what());
        return description;
    }
}
}  // namespace

void UIRewardWindow::Content::Reflect(Engine::TypeBuilder<Content>& t) {
    t.Field("data", &Content::data)
        .Field("contentObject", &Content::contentObject)
        .Field("rewardAmountText", &Content::rewardAmountText)
        .Field("descriptionText", &Content::descriptionText);
}

// Both close buttons share one handler, and a button that is not assigned is skipped.
void UIRewardWindow::Awake() {
    if (Engine::Button* b = rewardButton.get()) b->onClick.Add(this, &UIRewardWindow::GetRewardButton);
    if (Engine::Button* b = closeButton.get()) b->onClick.Add(this, &UIRewardWindow::CloseButton);
    if (Engine::Button* b = closeBackButton.get()) b->onClick.Add(this, &UIRewardWindow::CloseButton);
}

// Texts, marks and buttons are all set before the page is shown, so the window never slides in
// with the previous offer's values. A second call replaces the stored callbacks without running
// the old ones.
void UIRewardWindow::InitialiseAndActivate(RVType type, bool tutor, int moneyRewardAmount, SimpleCallback onClosed,
                                           SimpleCallback onRewardGranted,
                                           const std::vector<std::string>& descriptionParams) {
    isTutor = tutor;
    onClosedCallback = std::move(onClosed);
    onRewardGrantedCallback = std::move(onRewardGranted);

    // The previous offer's content can still be on when the window is reopened during its slide
    // out, because only the end of that slide switches it off. Content of the same type stays on,
    // as this offer uses it again.
    if (activeContent && (!activeContent->data || activeContent->data->type != type))
        SetActive(activeContent->contentObject, false);
    activeContent = nullptr;
    // The first entry of the type wins and entries without data are passed over. The pointer kept
    // here leads into the vector, so contents must not be resized while an offer is active.
    for (Content& content : contents)
        if (content.data && content.data->type == type) {
            activeContent = &content;
            break;
        }
    if (!activeContent) {
        // Without its content the window cannot offer anything: the caller's closed callback
        // frees the offer again.
        Engine::Debug::LogError("[Reward Window]: no content for offer type {}", static_cast<int>(type));
        // Moved to a local, with both members cleared before the call: a callback that starts
        // another offer at once would otherwise have its new callbacks wiped.
        SimpleCallback closed = std::move(onClosedCallback);
        onClosedCallback = nullptr;
        onRewardGrantedCallback = nullptr;
        if (closed) closed();
        return;
    }
    SetActive(activeContent->contentObject, true);
    const RewardedData& data = *activeContent->data;

    if (Engine::Text* amount = activeContent->rewardAmountText.get())
        amount->SetText(CurrenciesHelper::Format(moneyRewardAmount));
    // With an empty description the label keeps the text it already has.
    if (Engine::Text* description = activeContent->descriptionText.get(); description && !data.description.empty())
        description->SetText(FormatDescription(data.description, descriptionParams));
    if (Engine::Text* t = titleText.get()) t->SetText(data.title);
    if (Engine::Text* t = buttonText.get()) t->SetText(data.button);
    if (Engine::Text* t = loseText.get()) t->SetText(data.lose);

    // A tutor-mode offer can only be taken.
    SetActive(tutorButtonInfo, isTutor);
    SetActive(adButtonInfo, !isTutor);
    if (Engine::Text* t = loseText.get()) t->gameObject().SetActive(!isTutor);
    SetActive(closeButtonObject, !isTutor);
    if (Engine::Button* b = closeBackButton.get()) b->SetEnabled(!isTutor);

    // A tutor offer plays no video, so it is not reported as a suggested advert.
    if (!isTutor)
        Engine::PublisherService::Current().RewardedAdSuggested(data.analyticsEventName,
                                                               Engine::PublisherService::kDefaultRewardedPlacementType);
    UIController::ShowPage<UIRewardWindow>();
}

void UIRewardWindow::Show() {
    // Opened again while still on its way out: the old hide must not close the new offer.
    if (hideCase) hideCase->Kill();
    hideCase.reset();
    UIController::SetGameUIInputState(false);
    FloatingJoystick::HideAndReset();
    // Only one tween may drive the backdrop: a fade left over from Hide would pull its alpha
    // toward 0 while the new one raises it to 0.75.
    if (fadeCase) fadeCase->Kill();
    fadeCase = SlideWindowIn(fadeImage.get(), FADE_ALPHA, panelRectTransform.get(), HIDE_POSITION, DEFAULT_POSITION,
                             ANIMATION_TIME)
                   .fade;
}

void UIRewardWindow::Hide() {
    if (fadeCase) fadeCase->Kill();
    // The slide outlasts this call, so the closure holds a handle and checks it instead of keeping
    // a bare pointer to a window that may be destroyed meanwhile.
    Engine::Handle<UIRewardWindow> self(this);
    // Runs once the panel is out of view. Switching the content off any earlier would empty the
    // panel while the player still sees it move.
    auto finish = [self] {
        UIRewardWindow* window = self.get();
        if (!window) return;
        window->hideCase.reset();
        window->DisableCanvas();
        if (window->activeContent) SetActive(window->activeContent->contentObject, false);
        window->activeContent = nullptr;
        window->onClosedCallback = nullptr;
        window->onRewardGrantedCallback = nullptr;
    };
    WindowSlide slide = SlideWindowOut(fadeImage.get(), panelRectTransform.get(), HIDE_POSITION, ANIMATION_TIME, finish);
    fadeCase = slide.fade;
    // Without a panel, finish has already run inside SlideWindowOut and slide.move is null, so
    // hideCase stays empty.
    hideCase = slide.move;
}

void UIRewardWindow::GetRewardButton() {
    if (!IsPageDisplayed()) return;
    if (isTutor) {
        // Copied first: without a panel the hide completes at once and clears the callbacks.
        SimpleCallback granted = onRewardGrantedCallback;
        UIController::HidePage<UIRewardWindow>();
        if (granted) granted();
        return;
    }
    AdsManager::RewardedVideoName = activeContent && activeContent->data ? activeContent->data->analyticsEventName : "";
    Engine::Handle<UIRewardWindow> self(this);
    // The window closes whatever the video's outcome, but the reward needs hasReward. The callback
    // is copied ahead of the hide for the same reason as in tutor mode.
    AdsManager::ShowRewardBasedVideo(
        [self](bool hasReward) {
            UIRewardWindow* window = self.get();
            if (!window) return;
            SimpleCallback granted = window->onRewardGrantedCallback;
            UIController::HidePage<UIRewardWindow>();
            if (hasReward && granted) granted();
        },
        true);
}

void UIRewardWindow::CloseButton() {
    if (!IsPageDisplayed()) return;
    // Called through a copy, because the callback may itself start a new offer or hide the page,
    // which would replace or clear the member while it runs. It comes before the hide, which can
    // clear it at once.
    if (onClosedCallback) {
        SimpleCallback closed = onClosedCallback;
        closed();
    }
    UIController::HidePage<UIRewardWindow>();
}

void UIRewardWindow::Reflect(Engine::TypeBuilder<UIRewardWindow>& t) {
    t.Field("fadeImage", &UIRewardWindow::fadeImage)
        .Field("panelRectTransform", &UIRewardWindow::panelRectTransform)
        .Field("titleText", &UIRewardWindow::titleText)
        .Field("buttonText", &UIRewardWindow::buttonText)
        .Field("loseText", &UIRewardWindow::loseText)
        .Field("adButtonInfo", &UIRewardWindow::adButtonInfo)
        .Field("tutorButtonInfo", &UIRewardWindow::tutorButtonInfo)
        .Field("closeButtonObject", &UIRewardWindow::closeButtonObject)
        .Field("closeBackButton", &UIRewardWindow::closeBackButton)
        .Field("rewardButton", &UIRewardWindow::rewardButton)
        .Field("closeButton", &UIRewardWindow::closeButton)
        .Field("contents", &UIRewardWindow::contents);
}

}  // namespace Orvane::Kelporia
