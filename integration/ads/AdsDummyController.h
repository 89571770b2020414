#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane::Kelporia {

class AdsData;

// The canvas of the test adverts: a banner, an interstitial and a rewarded video, each an
// object that is shown and hidden, with buttons that close them or grant the reward.
class AdsDummyController final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "AdsDummyController"; }
    static void Reflect(Engine::TypeBuilder<AdsDummyController>& t);

    Engine::Handle<Engine::GameObject> bannerObject;
    Engine::Handle<Engine::GameObject> interstitialObject;
    Engine::Handle<Engine::GameObject> rewardedVideoObject;
    // The buttons that call the handlers below, wired when the canvas is made.
    Engine::Handle<Engine::Button> closeInterstitialButton;
    Engine::Handle<Engine::Button> closeRewardedVideoButton;
    Engine::Handle<Engine::Button> getRewardButton;
    Engine::Handle<Engine::RectTransform> bannerRect;

    void Awake() override;
    // Places the banner at the top or the bottom of the screen, as the settings say.
    void Init(const AdsData& settings);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void CloseInterstitial();
    void ShowRewardedVideo();
    void CloseRewardedVideo();

    void CloseInterstitialButton();
    void CloseRewardedVideoButton();
    void GetRewardButton();
};

}  // namespace Orvane::Kelporia
