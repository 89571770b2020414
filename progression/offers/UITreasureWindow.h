#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPage.h"

namespace Orvane::Kelporia {

class PlayerSkinProduct;

// The treasure window: the offer to open the chest for a rewarded video, then the chest opening
// and its reward, money or a player skin, which is granted when the window closes.
class UITreasureWindow final : public UIPage {
public:
    const char* TypeName() const override { return "UITreasureWindow"; }

    static constexpr const char* RV_PLACEMENT = "rewarded_chest";
    static constexpr float FADE_ALPHA = 0.25f;
    static constexpr float REVEAL_DROP = 100.0f;  // interface units the reward slides up from

    Engine::Handle<Engine::Image> fadeImage;
    Engine::Handle<Engine::RectTransform> panelRectTransform;
    Engine::Handle<Engine::GameObject> openTreasurePanel;
    Engine::Handle<Engine::GameObject> rewardPanel;
    Engine::Handle<Engine::Image> chestRawImage;  // the preview camera's picture
    Engine::Handle<Engine::Image> rewardImage;
    Engine::Handle<Engine::Image> rewardShineImage;
    Engine::Handle<Engine::GameObject> closeButtonBig;
    Engine::Handle<Engine::GameObject> closeButtonCross;
    std::shared_ptr<Engine::Sprite> moneyRewardSprite;
    Engine::Handle<Engine::CanvasGroup> treasureMoneyRewardPanel;
    Engine::Handle<Engine::CanvasGroup> treasureSkinRewardPanel;
    Engine::Handle<Engine::Text> moneyRewardText;
    Engine::Handle<Engine::Text> skinDescriptionText;
    Engine::Handle<Engine::Button> openButton;  // calls OpenTreasureChest; both close buttons call CloseButton

    void OpenTreasureChest();
    void CloseButton();
    void OpenTreasureMoneyRewardPanel(int moneyAmount);
    void OpenTreasureSkinRewardPanel(PlayerSkinProduct* skin);
    // The preview chest is open: the reward shows, then the close buttons.
    void OnChestOpened();

    void Awake() override;
    void Init() override {}
    void Show() override;
    void Hide() override;

    Engine::CanvasGroup* CurrentRewardPanel() const { return currentRewardPanel.get(); }

    static void Reflect(Engine::TypeBuilder<UITreasureWindow>& t);

private:
    void PlayChestOpenAnimation();
    static void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown);
    void ShowCloseButtons(bool shown);

    Engine::Handle<Engine::CanvasGroup> currentRewardPanel;
    Engine::Connection chestOpened{};
};

}  // namespace Orvane::Kelporia
