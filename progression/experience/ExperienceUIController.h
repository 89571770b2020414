#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/SimpleCallback.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/PoolGeneric.h"
#include "framework/tween/TweenCase.h"
#include "progression/experience/ExperienceLevelData.h"
#include "progression/experience/UnlockedXPItemBehUI.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class ExperienceController;
class ExperienceStarsManager;

// The experience part of the in-game interface: the level, a fill bar with a white preview
// running ahead of it while the stars of a gain arrive, the points of the level, and the
// level-up panel with its cells, its money reward (doubled once for a rewarded video) and the
// close buttons that pay the reward and hand control back to the experience controller.
class ExperienceUIController : public Engine::Behaviour {
public:
    static constexpr Engine::Vector2 DEFAULT_POSITION{0.0f, 0.0f};
    static constexpr Engine::Vector2 HIDE_POSITION{0.0f, 2000.0f};
    static constexpr const char* RV_PLACEMENT = "rewarded_experience";
    static constexpr const char* MAX_TEXT = "MAX";

    const char* TypeName() const override { return "ExperienceUIController"; }
    static void Reflect(Engine::TypeBuilder<ExperienceUIController>& t);

    void Awake() override;

    void Init(ExperienceController& controller);
    // The stars of a gain fly to the bar; onComplete runs once they have arrived and the bar
    // has caught up.
    void PlayXpGainedAnimation(int starsAmount, const Engine::Vector3& worldPos, SimpleCallback onComplete);
    void UpdateUI(bool instantly, SimpleCallback onComplete);
    // One star of the gain arrived: the white preview moves on by its share.
    void OnStarHitted();
    // onClosed runs once the panel has been closed and its reward paid.
    void ShowNewLevelPanel(const ExperienceLevelData& data, SimpleCallback onClosed);
    void MultiplyRewardButton();
    void ClosePanelButton();

    ExperienceController* controller() const { return expController.get(); }
    int DisplayedExpPoints() const { return displayedExpPoints; }
    int CurrentMoneyReward() const { return currentMoneyReward; }
    const std::vector<Engine::Handle<UnlockedXPItemBehUI>>& RewardPanels() const { return rewardPanels; }

    // The bar.
    Engine::Handle<Engine::Image> expProgressFillImage;
    Engine::Handle<Engine::Image> expProgressBackFillImage;
    Engine::Handle<Engine::Text> expLevelText;
    Engine::Handle<Engine::Text> expProgressText;
    Engine::Handle<Engine::RectTransform> starsHolder;
    Engine::Handle<ExperienceStarsManager> starsManager;
    Engine::Handle<ExperienceController> expController;

    // The level-up panel.
    Engine::Handle<Engine::GameObject> newLevelPanel;
    Engine::Handle<Engine::Image> fadePanelImage;
    Engine::Handle<Engine::RectTransform> newLevelPanelRectTransform;
    Engine::Handle<Engine::Image> newLevelPanelShineImage;
    Engine::Handle<Engine::RectTransform> bigStartRectTransform;
    Engine::Handle<Engine::RectTransform> leftSmallStartRectTransform;
    Engine::Handle<Engine::RectTransform> rightSmallStartRectTransform;
    Engine::Handle<Engine::RectTransform> levelUpTextRectTransform;
    Engine::Handle<Engine::Text> newlyReachedLevelText;
    Engine::Handle<Engine::Transform> unlockedItemsHolder;
    ObjectTemplate unlockedItemPrefab;
    Engine::Handle<Engine::Text> rewardText;
    Engine::Handle<Engine::Text> claimText;
    Engine::Handle<Engine::CanvasGroup> rewardPanelCanvasGroup;
    Engine::Handle<Engine::Button> closeFullscreenButton;
    Engine::Handle<Engine::Button> claimCloseButton;
    Engine::Handle<Engine::Button> multiplyRewardButton;

private:
    struct Defaults {
        Engine::Vector2 leftStarPosition{0.0f}, rightStarPosition{0.0f}, levelUpTextPosition{0.0f};
        Engine::Quaternion leftStarRotation{1, 0, 0, 0}, rightStarRotation{1, 0, 0, 0};
        Engine::Color shineColor{1, 1, 1, 1}, claimTextColor{1, 1, 1, 1};
    };

    float FillAmount() const;
    std::string ProgressText(int points) const;
    void SetCloseButtonsInteractable(bool interactable);
    void SetMultiplyInteractable(bool interactable);
    static Engine::Routine PanelRoutine(Engine::Handle<ExperienceUIController> self);
    void PayReward();

    std::shared_ptr<::Orvane::PoolGeneric<UnlockedXPItemBehUI>> unlockedItemsPool;
    std::vector<Engine::Handle<UnlockedXPItemBehUI>> rewardPanels;
    int displayedExpPoints = 0;
    int currentMoneyReward = 0;
    std::shared_ptr<::Orvane::TweenCase> levelUpPanelCloseTween;
    ExperienceLevelData levelData;
    SimpleCallback OnNewLevelPanelClosed;
    int hittedStarsAmount = 0;
    int fixedStarsAmount = 0;
    float currentFillAmount = 0;
    float targetFillAmount = 0;
    std::shared_ptr<::Orvane::TweenCase> whiteFillbarCase;
    std::shared_ptr<::Orvane::TweenCase> rewardCountCase;
    Engine::RoutineHandle panelRoutine;
    Defaults defaults;
};

}  // namespace Orvane::Kelporia
