#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/SimpleCallback.h"
#include "framework/ui/UIPage.h"
#include "progression/ui/RVType.h"
#include "progression/ui/RewardedData.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {

// The one window of every rewarded offer: it shows the offer's texts and amount and either
// plays a rewarded video or, in tutor mode, grants the reward with a plain button. The caller's
// two callbacks are kept until the hide animation ends, so a granted callback always runs.
class UIRewardWindow final : public UIPage {
public:
    const char* TypeName() const override { return "UIRewardWindow"; }

    static constexpr Engine::Vector2 DEFAULT_POSITION{0.0f, 95.0f};
    static constexpr Engine::Vector2 HIDE_POSITION{0.0f, -2000.0f};
    static constexpr float FADE_ALPHA = 0.75f;
    static constexpr float ANIMATION_TIME = 0.5f;  // seconds of the fade and of the panel's move

    // The offer-specific part of the panel for one kind of offer.
    struct Content {
        std::shared_ptr<RewardedData> data;
        Engine::Handle<Engine::GameObject> contentObject;
        Engine::Handle<Engine::Text> rewardAmountText;  // optional
        Engine::Handle<Engine::Text> descriptionText;   // optional

        static void Reflect(Engine::TypeBuilder<Content>& t);
    };

    Engine::Handle<Engine::Image> fadeImage;
    Engine::Handle<Engine::RectTransform> panelRectTransform;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> buttonText;
    Engine::Handle<Engine::Text> loseText;
    Engine::Handle<Engine::GameObject> adButtonInfo;     // the advert mark of the reward button
    Engine::Handle<Engine::GameObject> tutorButtonInfo;  // the free mark of the reward button
    Engine::Handle<Engine::GameObject> closeButtonObject;
    Engine::Handle<Engine::Button> closeBackButton;  // enabled or disabled rather than hidden
    Engine::Handle<Engine::Button> rewardButton;     // calls GetRewardButton
    Engine::Handle<Engine::Button> closeButton;      // calls CloseButton, as does closeBackButton
    std::vector<Content> contents;

    // Fills the window for one offer and shows it through the page system.
    void InitialiseAndActivate(RVType type, bool isTutor, int moneyRewardAmount, SimpleCallback onClosedCallback,
                               SimpleCallback onRewardGrantedCallback,
                               const std::vector<std::string>& descriptionParams = {});
    void GetRewardButton();
    void CloseButton();

    void Awake() override;
    void Init() override {}
    void Show() override;
    void Hide() override;

    bool IsTutor() const { return isTutor; }
    const Content* ActiveContent() const { return activeContent; }

    static void Reflect(Engine::TypeBuilder<UIRewardWindow>& t);

private:
    SimpleCallback onClosedCallback;
    SimpleCallback onRewardGrantedCallback;
    Content* activeContent = nullptr;
    bool isTutor = false;
    std::shared_ptr<TweenCase> hideCase;  // the panel's way out, stopped when the window opens again
    std::shared_ptr<TweenCase> fadeCase;
};

}  // namespace Orvane::Kelporia
