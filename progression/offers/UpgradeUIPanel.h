#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane::Kelporia {

class BaseUpgrade;
class UIUpgradesWindow;

// One of the player's own upgrades in the upgrades window: its level and the price of its next
// stage, bought with money or a rewarded video.
class UpgradeUIPanel final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "UpgradeUIPanel"; }

    static constexpr const char* LEVEL = "LVL {0}";
    static constexpr float DISABLED_PRICE_ALPHA = 0.6f;

    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Image> buttonImage;
    std::shared_ptr<Engine::Sprite> buttonActiveSprite;
    std::shared_ptr<Engine::Sprite> buttonDisableSprite;
    Engine::Handle<Engine::GameObject> adsButtonObject;
    Engine::Handle<Engine::GameObject> maxObject;  // shown once maxed out
    Engine::Handle<Engine::Text> priceText;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> nameText;
    Engine::Handle<Engine::Button> purchaseButton;
    Engine::Handle<Engine::Button> purchaseAdButton;

    void Initialise(UIUpgradesWindow* window, BaseUpgrade* upgrade);
    void Redraw();
    void PurchaseButton();
    void PurchaseAdButton();

    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }
    BaseUpgrade* Upgrade() const { return upgrade; }

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<UpgradeUIPanel>& t);

private:
    BaseUpgrade* upgrade = nullptr;  // owned by the registry
    Engine::Handle<UIUpgradesWindow> uIUpgradesWindow;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::CanvasGroup> priceCanvasGroup;
    Engine::Connection upgraded{};
};

}  // namespace Orvane::Kelporia
