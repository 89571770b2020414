/*
 * Shows the tier window, slides its knob and swaps the tier's name, while the tier itself stays
 * with SettingsController. A button press goes through the lowerSettings or raiseSettings
 * callback; when that returns true, ChangeGraphicsSettingsUI reads the new tier back and starts
 * the animations. Show puts the knob and the name in place at once and grows the window in, and
 * Hide shrinks it and disables the canvas when the shrink ends. Running tweens are kept in fields
 * so that the next one can stop them first.
 */
#include "port/settings/SettingsPanelUI.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "port/settings/SettingsController.h"

namespace Orvane::Kelporia {

void SwitchData::Reflect(Engine::TypeBuilder<SwitchData>& t) {
    t.Field("name", &SwitchData::name).Field("anchoredPos", &SwitchData::anchoredPos).Field("sizeDelta", &SwitchData::sizeDelta);
}

void SettingsPanelUI::Reflect(Engine::TypeBuilder<SettingsPanelUI>& t) {
    t.Field("fadeImage", &SettingsPanelUI::fadeImage)
        .Field("panelRectTransform", &SettingsPanelUI::panelRectTransform)
        .Field("switchRect", &SettingsPanelUI::switchRect)
        .Field("switchPositions", &SettingsPanelUI::switchPositions)
        .Field("graphicsText", &SettingsPanelUI::graphicsText)
        .Field("lowerButton", &SettingsPanelUI::lowerButton)
        .Field("raiseButton", &SettingsPanelUI::raiseButton)
        .Field("closeButton", &SettingsPanelUI::closeButton);
}

void SettingsPanelUI::Awake() {
    if (Engine::Button* b = lowerButton.get()) b->onClick.Add(this, &SettingsPanelUI::LowerSettings);
    if (Engine::Button* b = raiseButton.get()) b->onClick.Add(this, &SettingsPanelUI::RaiseSettings);
    if (Engine::Button* b = closeButton.get()) b->onClick.Add(this, &SettingsPanelUI::CloseButton);
}

void SettingsPanelUI::Init(ChangeSettingsCallback lower, ChangeSettingsCallback raise) {
    lowerSettings = std::move(lower);
    raiseSettings = std::move(raise);
}

const SwitchData* SettingsPanelUI::CurrentSwitchData() const {
    int index = static_cast<int>(SettingsController::SettingsLevel());
    if (index < 0) index = 0;
    // With entries for Low, Middle and High alone, Fishing (3) ends here, and the callers leave
    // the knob and the text as they were.
    if (index >= static_cast<int>(switchPositions.size())) {
        Engine::Debug::LogError("[Settings]: The settings window shows no tier number {}", index);
        return nullptr;
    }
    return &switchPositions[static_cast<std::size_t>(index)];
}

void SettingsPanelUI::Show() {
    UIController::SetGameUIInputState(false);
    if (const SwitchData* data = CurrentSwitchData()) {
        if (Engine::RectTransform* knob = switchRect.get()) knob->SetAnchoredPosition(data->anchoredPos);
        if (Engine::Text* text = graphicsText.get()) text->SetText(data->name);
    }
    FloatingJoystick::HideAndReset();
    // A Hide still under way would go on fading and shrinking against the tweens started below.
    if (fadeCase_) fadeCase_->Kill();
    if (scaleCase_) scaleCase_->Kill();
    if (Engine::Image* fade = fadeImage.get()) {
        fade->SetAlpha(0);
        fadeCase_ = TweenExtensions::DOFade(*fade, FADE_ALPHA, 0.1f);
    }
    if (Engine::RectTransform* window = panelRectTransform.get()) {
        // Gives the growth a fixed starting point, whatever size an interrupted Hide left behind.
        window->transform().SetLocalScale(Engine::Vector3(0.0f));
        scaleCase_ = TweenExtensions::DOPushScale(window->transform(), 1.1f, 1.0f, 0.3f, 0.1f, Ease::Type::SineIn, Ease::Type::SineIn);
    }
}

void SettingsPanelUI::Hide() {
    if (fadeCase_) fadeCase_->Kill();
    if (scaleCase_) scaleCase_->Kill();
    if (Engine::Image* fade = fadeImage.get()) fadeCase_ = TweenExtensions::DOFade(*fade, 0.0f, 0.3f);
    Engine::RectTransform* window = panelRectTransform.get();
    if (!window) {
        // With no window there is no tween whose end could disable the canvas, so it is done at
        // once.
        DisableCanvas();
        return;
    }
    // The completion runs later, when the page may be gone; the handle then yields null where a
    // captured this would dangle.
    Engine::Handle<SettingsPanelUI> self(this);
    scaleCase_ = TweenExtensions::DOPushScale(window->transform(), 1.1f, 0.0f, 0.1f, 0.3f, Ease::Type::SineIn, Ease::Type::SineIn);
    scaleCase_->OnComplete([self] {
        // Opened again before the way out ended: the new show keeps its canvas.
        if (SettingsPanelUI* panel = self.get(); panel && !panel->IsPageDisplayed()) panel->DisableCanvas();
    });
}

void SettingsPanelUI::LowerSettings() {
    // The callback is empty until SettingsController::Start or Init fills it, and calling an empty
    // std::function throws.
    if (lowerSettings && lowerSettings()) ChangeGraphicsSettingsUI();
}

void SettingsPanelUI::RaiseSettings() {
    if (raiseSettings && raiseSettings()) ChangeGraphicsSettingsUI();
}

void SettingsPanelUI::CloseButton() {
    if (IsPageDisplayed()) UIController::HidePage<SettingsPanelUI>();
}

void SettingsPanelUI::ChangeGraphicsSettingsUI() {
    const SwitchData* data = CurrentSwitchData();
    if (!data) return;
    // On quick presses from Low to Middle to High, the slide and the fade for Middle are stopped
    // here, so its pending text swap cannot land on top of the one for High.
    if (switchCase) switchCase->Kill();
    if (nameCase) nameCase->Kill();
    if (Engine::RectTransform* knob = switchRect.get())
        switchCase = TweenExtensions::DOAnchoredPosition(*knob, data->anchoredPos, 0.4f)->SetEasing(Ease::Type::SineInOut);
    Engine::Text* text = graphicsText.get();
    if (!text) return;
    // A stopped fade may have left the text half transparent; each swap starts from full alpha.
    text->SetAlpha(1.0f);
    Engine::Handle<SettingsPanelUI> self(this);
    // Copied into the callback because data points into switchPositions, which may have changed by
    // the time the fade ends.
    std::string name = data->name;
    nameCase = TweenExtensions::DOFade(*text, 0.0f, 0.2f);
    nameCase->OnComplete([self, name] {
        SettingsPanelUI* panel = self.get();
        Engine::Text* t = panel ? panel->graphicsText.get() : nullptr;
        if (!t) return;
        // Swapped at alpha zero, so the change of text is not seen.
        t->SetText(name);
        // Stored in the same field, so a press during the fade in stops it as well. The two fades
        // of 0.2 s together last as long as the knob's slide of 0.4 s.
        panel->nameCase = TweenExtensions::DOFade(*t, 1.0f, 0.2f);
    });
}

}  // namespace Orvane::Kelporia
