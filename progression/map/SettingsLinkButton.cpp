/*
 * Takes both its visibility and its address from reflected fields; a press hands url unchanged to
 * the launcher.
 */
#include "progression/map/SettingsLinkButton.h"

#include "engine/publisher/UrlLauncher.h"

namespace Orvane::Kelporia {

void SettingsLinkButton::Reflect(Engine::TypeBuilder<SettingsLinkButton>& t) {
    t.Field("isActive", &SettingsLinkButton::isActive).Field("url", &SettingsLinkButton::url);
}

void SettingsLinkButton::OnClick() { Engine::UrlLauncher::Open(url); }

}  // namespace Orvane::Kelporia
