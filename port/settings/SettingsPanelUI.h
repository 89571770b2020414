#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenCase.h"
#include "framework/ui/UIPage.h"
#include "port/settings/SwitchData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// The graphics window: a knob that slides between the tiers and the tier's name.
class SettingsPanelUI final : public UIPage {
public:
    using ChangeSettingsCallback = std::function<bool()>;

    static constexpr float FADE_ALPHA = 0.25f;

    const char* TypeName() const override { return "SettingsPanelUI"; }
    static void Reflect(Engine::TypeBuilder<SettingsPanelUI>& t);

    Engine::Handle<Engine::Image> fadeImage;                 // full-screen, behind the window
    Engine::Handle<Engine::RectTransform> panelRectTransform;  // the window
    Engine::Handle<Engine::RectTransform> switchRect;          // the knob
    std::vector<SwitchData> switchPositions;                  // one a tier from Low, by the tier's number
    Engine::Handle<Engine::Text> graphicsText;
    std::shared_ptr<TweenCase> switchCase;
    std::shared_ptr<TweenCase> nameCase;
    ChangeSettingsCallback lowerSettings;
    ChangeSettingsCallback raiseSettings;
    Engine::Handle<Engine::Button> lowerButton;  // calls LowerSettings
    Engine::Handle<Engine::Button> raiseButton;  // calls RaiseSettings
    Engine::Handle<Engine::Button> closeButton;  // calls CloseButton

    void Awake() override;

    void Init() override {}
    void Init(ChangeSettingsCallback lower, ChangeSettingsCallback raise);
    void Show() override;
    void Hide() override;

    void LowerSettings();
    void RaiseSettings();
    void CloseButton();
    void ChangeGraphicsSettingsUI();

private:
    // The entry of the current tier (entry 0 for no tier); null when the list lacks it.
    const SwitchData* CurrentSwitchData() const;

    std::shared_ptr<TweenCase> fadeCase_;
    std::shared_ptr<TweenCase> scaleCase_;
};

}  // namespace Orvane::Kelporia
