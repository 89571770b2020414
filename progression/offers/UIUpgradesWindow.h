#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/ui/UIPage.h"

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia {

class BaseUpgrade;
class UpgradeUIPanel;

// The player's own upgrades (move speed, carrying capacity), a panel each; a mark on the
// in-game interface tells when any of them is affordable.
class UIUpgradesWindow final : public UIPage {
public:
    const char* TypeName() const override { return "UIUpgradesWindow"; }

    static constexpr Engine::Vector2 DEFAULT_POSITION{0.0f, 95.0f};
    static constexpr Engine::Vector2 HIDE_POSITION{0.0f, -2000.0f};
    static constexpr float FADE_ALPHA = 0.25f;
    static constexpr float ANIMATION_TIME = 0.5f;     // seconds
    static constexpr float PANEL_DELAY = 0.2f;        // seconds before the first panel fades in
    static constexpr float PANEL_STEP = 0.09f;        // seconds between two panels
    static constexpr float PANEL_FADE_TIME = 0.6f;

    Engine::Handle<Engine::Image> fadeImage;
    Engine::Handle<Engine::RectTransform> panelRectTransform;
    Engine::Handle<Engine::GameObject> indicatorObject;
    ObjectTemplate panelPrefab;
    Engine::Handle<Engine::Transform> containerObject;
    Engine::Handle<Engine::Button> closeButton;  // calls CloseButton

    static UIUpgradesWindow* Instance() { return instance.get(); }
    // Redraws every panel of the window.
    static void OnUpgraded();
    void Redraw(bool animation);
    void UpdateIndicatorIcon();
    // The window's close cross.
    void CloseButton();
    const std::vector<Engine::Handle<UpgradeUIPanel>>& Panels() const { return upgradeUIPanels; }

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void Show() override;
    void Hide() override;

    static void Reflect(Engine::TypeBuilder<UIUpgradesWindow>& t);

private:
    std::vector<Engine::Handle<UpgradeUIPanel>> upgradeUIPanels;
    std::shared_ptr<Pool> upgradesUIPool;
    std::vector<BaseUpgrade*> upgrades;  // owned by the registry
    Engine::Connection currencyChanged{};

    static inline Engine::Handle<UIUpgradesWindow> instance;
};

}  // namespace Orvane::Kelporia
