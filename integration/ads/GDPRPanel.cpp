/*
 * Runs the consent panel: on waking it wires the buttons and decides whether to open, and later it
 * passes the player's answer to the advertising manager. The static window calls go through one
 * stored instance and do nothing when that instance or its panel object is missing.
 */
#include "integration/ads/GDPRPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/publisher/UrlLauncher.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "integration/ads/AdsData.h"
#include "integration/ads/AdsManager.h"

namespace Orvane::Kelporia {

void GDPRPanel::Reflect(Engine::TypeBuilder<GDPRPanel>& t) {
    t.Field("panelObject", &GDPRPanel::panelObject)
        .Field("privacyLinkButton", &GDPRPanel::privacyLinkButton)
        .Field("termsOfUseLinkButton", &GDPRPanel::termsOfUseLinkButton)
        .Field("acceptButton", &GDPRPanel::acceptButton)
        .Field("declineButton", &GDPRPanel::declineButton);
}

void GDPRPanel::Awake() {
    // The latest panel to wake becomes the one that the static calls act on.
    instance_ = this;
    // Keeps the object across scene loads, so those calls still find it after a scene change.
    gameObject().world().DontDestroyOnLoad(&gameObject());
    // Every button is optional; a missing one is just not wired.
    if (Engine::Button* b = privacyLinkButton.get()) b->onClick.Add(this, &GDPRPanel::OpenPrivacyLinkButton);
    if (Engine::Button* b = termsOfUseLinkButton.get()) b->onClick.Add(this, &GDPRPanel::OpenTermsOfUseLinkButton);
    if (Engine::Button* b = acceptButton.get()) b->onClick.Add(this, [this] { SetGDPRStateButton(true); });
    if (Engine::Button* b = declineButton.get()) b->onClick.Add(this, [this] { SetGDPRStateButton(false); });

    const auto& settings = AdsManager::Settings();
    // Settings are tested first because they may be null. With consent enabled and no stored
    // answer the panel opens; with an answer already stored, or no settings, it is hidden.
    const bool ask = settings && settings->isGDPREnabled && !AdsManager::IsGDPRStateExist();
    if (Engine::GameObject* panel = panelObject.get()) panel->SetActive(ask);
}

bool GDPRPanel::IsPanelOpened() {
    GDPRPanel* p = instance_.get();
    Engine::GameObject* panel = p ? p->panelObject.get() : nullptr;
    // Uses the state in the hierarchy, so an active panel under an inactive parent counts as
    // closed.
    return panel && panel->activeInHierarchy();
}

void GDPRPanel::OpenWindow() {
    GDPRPanel* p = instance_.get();
    if (Engine::GameObject* panel = p ? p->panelObject.get() : nullptr) panel->SetActive(true);
}

void GDPRPanel::CloseWindow() {
    GDPRPanel* p = instance_.get();
    if (Engine::GameObject* panel = p ? p->panelObject.get() : nullptr) panel->SetActive(false);
}

void GDPRPanel::OpenPrivacyLinkButton() {
    if (const auto& settings = AdsManager::Settings()) Engine::UrlLauncher::Open(settings->privacyLink);
}

void GDPRPanel::OpenTermsOfUseLinkButton() {
    if (const auto& settings = AdsManager::Settings()) Engine::UrlLauncher::Open(settings->termsOfUseLink);
}

// Both answers come through here, and declining also passes a state on, as false.
void GDPRPanel::SetGDPRStateButton(bool state) {
    AdsManager::SetGDPR(state);
    CloseWindow();
}

}  // namespace Orvane::Kelporia
