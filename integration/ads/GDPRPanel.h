#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane::Kelporia {

// The consent panel: asks the player once whether adverts may be personalised, and opens the
// privacy policy and the terms of use in the browser.
class GDPRPanel final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "GDPRPanel"; }
    static void Reflect(Engine::TypeBuilder<GDPRPanel>& t);

    Engine::Handle<Engine::GameObject> panelObject;
    // The panel's buttons, wired when it is made.
    Engine::Handle<Engine::Button> privacyLinkButton;
    Engine::Handle<Engine::Button> termsOfUseLinkButton;
    Engine::Handle<Engine::Button> acceptButton;
    Engine::Handle<Engine::Button> declineButton;

    void Awake() override;

    static GDPRPanel* instance() { return instance_.get(); }
    static bool IsPanelOpened();
    static void OpenWindow();
    static void CloseWindow();

    void OpenPrivacyLinkButton();
    void OpenTermsOfUseLinkButton();
    void SetGDPRStateButton(bool state);

private:
    static inline Engine::Handle<GDPRPanel> instance_;
};

}  // namespace Orvane::Kelporia
