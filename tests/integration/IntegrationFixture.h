#pragma once
#include <memory>

#include "engine/publisher/PublisherService.h"
#include "engine/scene/TemplateRef.h"
#include "integration/ads/AdsData.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {

// A world with every class of the start-up and integration layer registered, a tween host,
// a fresh data folder and the advertising, analytics and A/B-test state of a new process.
class IntegrationTest : public Engine::Testing::SceneTest {
protected:
    IntegrationTest();
    ~IntegrationTest() override;

    // A fresh world and process state, as a new run of the program.
    void Restart();

    // The publisher's stand-in with these settings (ready at the first frame by default).
    Engine::PublisherService& Service(const Engine::PublisherSettings& settings);
    Engine::PublisherService& Service() { return Engine::PublisherService::Of(*world); }
    static Engine::PublisherSettings ReadyService(Engine::RewardedOutcome outcome = Engine::RewardedOutcome::Granted,
                                                  bool fill = true);

    // Advertising settings with every kind served by `provider` and the manager's logs on.
    static std::shared_ptr<AdsData> AdsSettings(AdvertisingModules provider = AdvertisingModules::Vantor);
    // The manager set up as its init module does.
    void InitAds(std::shared_ptr<AdsData> settings, bool loadOnStart = false, Engine::TemplateRef dummyCanvas = {});
    // Steps until the publisher's handler is ready on the main thread.
    void WaitForVantor();

    Engine::Testing::TempFolder temp;
};

}  // namespace Orvane::Kelporia::Testing
