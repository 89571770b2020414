#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "progression/map/SettingsAnimation.h"
#include "progression/map/SettingsButtonBase.h"

namespace Orvane::Kelporia {

// The fold-out column of settings buttons under the settings toggle. The column is laid out
// once, from the top down, leaving out buttons that are not active; one animation at a time
// brings it out or takes it back.
class SettingsPanel final : public Engine::Behaviour {
public:
    struct SettingsButtonInfo {
        Engine::Handle<SettingsButtonBase> settingsButton;
        static void Reflect(Engine::TypeBuilder<SettingsButtonInfo>& t) {
            t.Field("settingsButton", &SettingsButtonInfo::settingsButton);
        }
    };

    const char* TypeName() const override { return "SettingsPanel"; }
    static void Reflect(Engine::TypeBuilder<SettingsPanel>& t);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    static SettingsPanel* instance() { return instance_.get(); }

    // The toggle: folds the column out or in; ignored while it moves.
    void SettingsButton();
    void Show();
    void Hide(bool immediately);

    bool IsActiveSettingsButton() const { return isActiveSettingsButton; }
    bool IsAnimationActive() const { return isAnimationActive; }

    Engine::Handle<SettingsAnimation> settingsAnimation;
    Engine::Handle<Engine::Button> settingsToggleButton;  // calls SettingsButton
    float xPanelPosition = 0.0f;  ///< x of the column, canvas units
    float yPanelPosition = 0.0f;  ///< y of the first button, canvas units
    float elementSpace = 0.0f;    ///< from one button to the next, canvas units
    std::vector<SettingsButtonInfo> settingsButtonsInfo;
    // The anchored position of each listed button; (0, 0) for one that is left out.
    std::vector<Engine::Vector2> buttonPositions;

private:
    void SetButtonsActive(bool active);

    bool isActiveSettingsButton = false;
    bool isAnimationActive = false;
    static inline Engine::Handle<SettingsPanel> instance_;
};

}  // namespace Orvane::Kelporia
