/*
 * Lists the consent button only while loaded advertising settings enable it, reading them anew on
 * each IsActive call instead of caching the answer.
 */
#include "progression/map/SettingsGDPRButton.h"

#include "integration/ads/AdsData.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/GDPRPanel.h"

namespace Orvane::Kelporia {

bool SettingsGDPRButton::IsActive() {
    const auto& settings = AdsManager::Settings();
    return settings && settings->isGDPREnabled;
}

void SettingsGDPRButton::OnClick() { GDPRPanel::OpenWindow(); }

}  // namespace Orvane::Kelporia
