/*
 * Gives each integration test a fresh start although the managers under test keep their state in
 * statics. The constructor registers the components, clears that state and creates the tween host;
 * Restart() and the destructor remove the world before clearing it again. The remaining helpers
 * build service and advertising settings and start the manager with them.
 */
#include "tests/integration/IntegrationFixture.h"

#include "engine/core/World.h"
#include "engine/publisher/PublisherComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "framework/init/FrameworkInitComponents.h"
#include "framework/init/Initialiser.h"
#include "framework/tween/Tween.h"
#include "integration/ads/AdsComponents.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/AdsManagerInitModule.h"
#include "integration/ads/Splitrun.h"
#include "integration/analytics/AnalyticsController.h"
#include "integration/services/ServicesComponents.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Statics survive from one test to the next within a process, so a static manager added to these
// tests needs its reset here too.
void ResetProcessState() {
    AdsManager::Reset();
    AnalyticsController::Reset();
    Splitrun::Reset();
    Initialiser::ResetStatics();
}

}  // namespace

IntegrationTest::IntegrationTest() {
    auto& r = Engine::ComponentRegistry::Instance();
    Engine::RegisterUiComponents(r);
    Engine::RegisterPublisherComponents(r);
    RegisterInitComponents(r);
    RegisterAdsComponents(r);
    RegisterServicesComponents(r);
    ResetProcessState();
    Tween::CreateHost();
}

// Plays a second launch within one test. The old world goes first, so its objects are destroyed
// while the managers still hold their state. Registration is not repeated, as the registry is a
// single instance that outlives the world.
void IntegrationTest::Restart() {
    world.reset();
    ResetProcessState();
    world = std::make_unique<Engine::World>();
    Tween::CreateHost();
}

IntegrationTest::~IntegrationTest() {
    world.reset();  // the world's objects go while the data folder is still there
    ResetProcessState();
}

Engine::PublisherService& IntegrationTest::Service(const Engine::PublisherSettings& settings) {
    Engine::PublisherService& service = Service();
    service.Configure(settings);
    return service;
}

Engine::PublisherSettings IntegrationTest::ReadyService(Engine::RewardedOutcome outcome, bool fill) {
    Engine::PublisherSettings s;
    s.readyDelay = 0;
    s.fill = fill;
    s.rewardedOutcome = outcome;
    // Reports arrive from a worker thread, so tests step the world before they look for results.
    s.reportThread = Engine::ReportThread::Worker;
    return s;
}

std::shared_ptr<AdsData> IntegrationTest::AdsSettings(AdvertisingModules provider) {
    auto s = std::make_shared<AdsData>();
    // One provider serves all three kinds of advert.
    s->bannerType = s->interstitialType = s->rewardedVideoType = provider;
    s->systemLogs = true;
    return s;
}

void IntegrationTest::InitAds(std::shared_ptr<AdsData> settings, bool loadOnStart, Engine::TemplateRef dummyCanvas) {
    // The module lives only for this call, so the manager may keep the shared settings but no
    // pointer to the module itself.
    AdsManagerInitModule module;
    module.settings = std::move(settings);
    module.dummyCanvasTemplate = std::move(dummyCanvas);
    AdsManager::Init(module, loadOnStart);
}

void IntegrationTest::WaitForVantor() {
    // Gives up after five seconds. A failed assertion leaves only this helper, so the calling test
    // still runs on.
    ASSERT_TRUE(StepUntil([] { return AdsManager::IsModuleInititalized(AdvertisingModules::Vantor); }, 5.0));
}

}  // namespace Orvane::Kelporia::Testing
