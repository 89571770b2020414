/*
 * Polls the publisher's service from Awake and each Update until it is initialised, then announces
 * gameplay once and lets analytics continue.
 */
#include "integration/analytics/GameplayStartReporter.h"

#include "engine/publisher/PublisherService.h"
#include "integration/analytics/AnalyticsController.h"

namespace Orvane::Kelporia {

void GameplayStartReporter::Awake() { ReportIfReady(); }

void GameplayStartReporter::Update() { ReportIfReady(); }

void GameplayStartReporter::ReportIfReady() {
    if (reported_) return;
    Engine::PublisherService& service = Engine::PublisherService::Current();
    if (!service.IsInitialized()) return;
    // Set before the calls below, so a nested call returns at the first check.
    reported_ = true;
    SetEnabled(false);
    service.GameplayStarted();
    AnalyticsController::OnServicesInitialised();
}

}  // namespace Orvane::Kelporia
