/*
 * Runs one card of a ship choice: it slides and fades the card in and out, marks it as selected,
 * and reports a trial through OnTry and a final pick through OnChosen. Init binds the card to its
 * choice, and Show and Hide animate it as a whole, while InfoButton and Deselect move it between
 * its normal and selected heights. Show and Hide stop the tweens of both kinds before starting
 * their own. A pick is reported at once by GetButton, or after a rewarded video by GetButtonRV.
 */
#include "port/shipchoice/ShipChoiceUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsManager.h"
#include "progression/ui/UIRewardWindow.h"

namespace Orvane::Kelporia {

void ShipChoiceUI::Reflect(Engine::TypeBuilder<ShipChoiceUI>& t) {
    t.Field("panel", &ShipChoiceUI::panel)
        .Field("canvasGroup", &ShipChoiceUI::canvasGroup)
        .Field("infoCanvasGroup", &ShipChoiceUI::infoCanvasGroup)
        .Field("previewImage", &ShipChoiceUI::previewImage)
        .Field("fishText", &ShipChoiceUI::fishText)
        .Field("infoButton", &ShipChoiceUI::infoButton)
        .Field("getButton", &ShipChoiceUI::getButton)
        .Field("getButtonRV", &ShipChoiceUI::getButtonRV);
}

void ShipChoiceUI::Awake() {
    // The outline is the Image on the card's own object, so it is looked up here and not bound in
    // Reflect.
    selectImage = gameObject().GetComponent<Engine::Image>();
    if (Engine::Button* b = infoButton.get()) b->onClick.Add(this, &ShipChoiceUI::InfoButton);
    if (Engine::Button* b = getButton.get()) b->onClick.Add(this, &ShipChoiceUI::GetButton);
    if (Engine::Button* b = getButtonRV.get()) b->onClick.Add(this, &ShipChoiceUI::GetButtonRV);
    // A card first woken by its own Show stays up.
    if (!showRequested) gameObject().SetActive(false);
}

void ShipChoiceUI::Init(const ShipPartData& choice, const std::string& placement) {
    // Only the address is kept, so the choice has to outlive the card's use of it. GetButtonRV
    // also compares this address to tell one choice from another.
    data = &choice;
    rvEventName = placement;
    if (Engine::Image* image = previewImage.get()) {
        image->SetEnabled(true);
        image->SetSprite(choice.preview);
    }
    // A count of 12 reads "12" for a ship and "+12" for anything else, which adds to what is
    // there.
    if (Engine::Text* text = fishText.get())
        text->SetText(choice.isShip ? fmt::format("{}", choice.fishesCount) : fmt::format("+{}", choice.fishesCount));
}

// Takes the slot by reference so that the field itself ends up empty; a slot that is already empty
// is left alone.
void ShipChoiceUI::Kill(std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

void ShipChoiceUI::KillSelectCases() {
    Kill(selectMoveCase);
    Kill(selectFadeCase);
    Kill(selectOutlineFade);
}

// Keeps the panel's x and changes only its height. The result is null exactly when there is no
// panel, so callers test it, or the panel, before chaining onto it.
std::shared_ptr<TweenCase> ShipChoiceUI::MovePanel(float y, float time) {
    Engine::RectTransform* rect = panel.get();
    if (!rect) return nullptr;
    return TweenExtensions::DOAnchoredPosition(*rect, {rect->anchoredPosition().x, y}, time);
}

// The show and hide tweens are kept so that a card shown again while it is still leaving is
// not put away by the old hide when its move ends.
void ShipChoiceUI::Show(bool selected) {
    isSelected = selected;
    // Set before SetActive, which can run Awake for a card that has never been active; Awake would
    // otherwise switch it straight off again.
    showRequested = true;
    gameObject().SetActive(true);
    Kill(moveCase);
    Kill(fadeCase);
    KillSelectCases();
    if (Engine::CanvasGroup* group = canvasGroup.get()) {
        // Alpha and height are put back to their hidden values, since a Hide stopped midway may
        // have left them anywhere.
        group->SetAlpha(0);
        fadeCase = TweenExtensions::DOFade(*group, 1, SHOW_TIME)->SetEasing(Ease::Type::SineOut);
    }
    if (Engine::RectTransform* rect = panel.get()) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, HIDDEN_HEIGHT});
        moveCase = MovePanel(selected ? SELECTED_HEIGHT : HEIGHT, SHOW_TIME)->SetEasing(Ease::Type::SineOut);
    }
    // A card shown as selected starts in the state InfoButton leads to, with the info hidden and
    // the outline lit, but OnTry is not raised for it.
    if (Engine::CanvasGroup* info = infoCanvasGroup.get()) info->SetAlpha(selected ? 0.0f : 1.0f);
    if (Engine::Image* outline = selectImage.get()) outline->SetAlpha(selected ? OUTLINE_ALPHA : 0.0f);
}

void ShipChoiceUI::Hide() {
    Kill(moveCase);
    Kill(fadeCase);
    KillSelectCases();
    if (Engine::CanvasGroup* group = canvasGroup.get())
        fadeCase = TweenExtensions::DOFade(*group, 0, SHOW_TIME)->SetEasing(Ease::Type::SineIn);
    // The card may be destroyed before the move ends; the handle then yields null and nothing is
    // touched.
    Engine::Handle<ShipChoiceUI> self = this;
    auto putAway = [self] {
        if (ShipChoiceUI* card = self.get()) card->gameObject().SetActive(false);
    };
    // The object stays active until the move ends, as the slide out has to be seen. Without a
    // panel no tween would call putAway, so it is called directly.
    if (auto move = MovePanel(HIDDEN_HEIGHT, SHOW_TIME))
        moveCase = move->SetEasing(Ease::Type::SineIn)->OnComplete(putAway);
    else
        putAway();
}

void ShipChoiceUI::InfoButton() {
    // Pressing the selected card again must not restart its tweens or raise OnTry a second time.
    if (isSelected) return;
    isSelected = true;
    KillSelectCases();
    if (auto move = MovePanel(SELECTED_HEIGHT, SELECT_TIME)) selectMoveCase = move->SetEasing(Ease::Type::SineInOut);
    if (Engine::CanvasGroup* info = infoCanvasGroup.get())
        selectFadeCase = TweenExtensions::DOFade(*info, 0, SELECT_TIME);
    if (Engine::Image* outline = selectImage.get())
        selectOutlineFade = TweenExtensions::DOFade(*outline, OUTLINE_ALPHA, SELECT_TIME);
    // Raised last, so a listener that calls Deselect on this card finds it selected and can
    // reverse the tweens just started.
    if (data) OnTry.Invoke(*data);
}

void ShipChoiceUI::Deselect() {
    // A card that is not selected keeps its tweens untouched, so the call can be made on a whole
    // row of cards.
    if (!isSelected) return;
    isSelected = false;
    KillSelectCases();
    if (auto move = MovePanel(HEIGHT, SELECT_TIME)) selectMoveCase = move->SetEasing(Ease::Type::SineInOut);
    if (Engine::CanvasGroup* info = infoCanvasGroup.get())
        selectFadeCase = TweenExtensions::DOFade(*info, 1, SELECT_TIME);
    if (Engine::Image* outline = selectImage.get()) selectOutlineFade = TweenExtensions::DOFade(*outline, 0, SELECT_TIME);
}

// Picks the choice Init bound last, whether or not the card is selected; before Init a press does
// nothing.
void ShipChoiceUI::GetButton() {
    if (data) OnChosen.Invoke(*data);
}

void ShipChoiceUI::GetButtonRV() {
    // The name is a static shared by whoever asks for a video, so it is written right before this
    // card's own request.
    AdsManager::RewardedVideoName = rvEventName;
    Engine::Handle<ShipChoiceUI> self = this;
    const ShipPartData* asked = data;
    AdsManager::ShowRewardBasedVideo(
        [self, asked](bool rewarded) {
            // Closed whatever the outcome and before the card is looked up, so the window goes
            // away even when no reward is given or the card is gone.
            if (UIController::GetPage<UIRewardWindow>()) UIController::HidePage<UIRewardWindow>();
            ShipChoiceUI* card = self.get();
            // The card may stand for another choice by now; the reward is for the one asked.
            if (rewarded && card && asked && card->data == asked) card->OnChosen.Invoke(*asked);
        },
        true);
}

}  // namespace Orvane::Kelporia
