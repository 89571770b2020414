/*
 * Checks how the advertising manager starts: when its provider becomes ready, when the first
 * adverts are tried, and what holds a banner or the providers back. A test usually configures the
 * publisher service first, then calls InitAds(), steps the time and reads the manager's static
 * state, the log and the calls the service recorded. Handlers and conditions are added before
 * InitAds() so that they miss nothing raised during the start.
 */
#include "engine/core/GameObject.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/publisher/UrlLauncher.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/GDPRPanel.h"
#include "tests/integration/IntegrationFixture.h"

using namespace Orvane::Kelporia;
using namespace Orvane::Kelporia::Testing;

namespace {

using AdsManagerStartTest = IntegrationTest;

TEST_F(AdsManagerStartTest, ASecondInitOnlyWarns) {
    auto first = AdsSettings();
    InitAds(first);
    InitAds(AdsSettings(AdvertisingModules::Dummy));
    EXPECT_TRUE(log.Contains("[AdsManager]: Module already exists!"));
    // Compares pointers: the settings object of the first call is still the one in use. The second
    // call asked for another provider, so the next check would fail had any of it been taken up.
    EXPECT_EQ(AdsManager::Settings(), first);
    EXPECT_FALSE(AdsManager::IsModuleActive(AdvertisingModules::Dummy));
}

TEST_F(AdsManagerStartTest, ThePublisherProviderStartsWhenTheServiceIsReady) {
    Engine::PublisherSettings s = ReadyService();
    s.readyDelay = 0.5;
    Service(s);
    InitAds(AdsSettings());
    EXPECT_TRUE(log.Contains("[AdsManager]: Module Vantor trying to initialize!"));
    EXPECT_TRUE(log.Contains("[AdsManager]: Vantor Advertisement is trying to initialize!"));
    // Stops short of the half second the service needs, so the provider must still be waiting.
    StepSeconds(0.4);
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdvertisingModules::Vantor));
    WaitForVantor();
    EXPECT_TRUE(log.Contains("[AdsManager]: Vantor Advertisement is initialized!"));
    // It asks for a bottom banner at once.
    const auto banners = Service().CallsNamed("LoadBanner");
    // Ends the test before banners[0] is read from an empty list.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].fields["position"], "Bottom");
}

// Ready before the manager starts: the handler's ready step still waits for the next frame.
TEST_F(AdsManagerStartTest, AServiceReadyAlreadyIsTakenUpOnTheNextFrame) {
    Service(ReadyService());
    Step();
    // Pins the precondition: otherwise the test could pass by the ordinary path of a service that
    // becomes ready after the manager.
    ASSERT_TRUE(Service().IsInitialized());
    InitAds(AdsSettings());
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdvertisingModules::Vantor));
    Step();
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::Vantor));
}

TEST_F(AdsManagerStartTest, TheFirstAdvertsLoadASecondAfterTheRequestOnceTheProvidersAreReady) {
    Service(ReadyService());
    int modulesReady = 0;
    AdsManager::OnAdsModuleInitializedEvent.Add([&](AdvertisingModules m) {
        EXPECT_EQ(m, AdvertisingModules::Vantor);
        ++modulesReady;
    });
    InitAds(AdsSettings(), true);
    StepSeconds(0.9);
    EXPECT_FALSE(log.Contains("[AdsManager]: First ads have loaded!"));
    // 0.9 and 0.2 seconds make 1.1, just past the one second wait.
    StepSeconds(0.2);
    EXPECT_TRUE(log.Contains("[AdsManager]: First ads have loaded!"));
    EXPECT_TRUE(AdsManager::isFirstAdLoaded());
    EXPECT_EQ(modulesReady, 1);
    // The banner loaded by the handler is shown (once by the first adverts, once on its report).
    EXPECT_TRUE(Service().bannerShown());
    // A second request ends at its first try.
    AdsManager::TryToLoadFirstAds();
    StepSeconds(1.1);
    EXPECT_EQ(log.Count("[AdsManager]: First ads have loaded!"), 2);
    // Both requests succeeded at their first try, so no retry was counted.
    EXPECT_EQ(AdsManager::initAttemps(), 0);
}

TEST_F(AdsManagerStartTest, TheFirstAdvertsAreTriedThirtyOneTimesAtMost) {
    Engine::PublisherSettings never = ReadyService();
    // A delay no test run reaches, so each try fails and only the limit ends them.
    never.readyDelay = 1e9;
    Service(never);
    InitAds(AdsSettings(), true);
    // Tries at 1 s, then after waits of 1, 2, ... 30 s: the 30th wait ends at 466 s.
    StepSeconds(450, 0.25);
    // The wait numbered n ends at 1 + n(n + 1) / 2 seconds: the 29th at 436, the 30th at 466, so
    // 450 lies between them. The very first try is not counted, which is why 31 tries leave the
    // counter at 30.
    EXPECT_EQ(AdsManager::initAttemps(), 29);
    StepSeconds(30, 0.25);
    EXPECT_EQ(AdsManager::initAttemps(), 30);
    // Far longer than another wait would take, so an unchanged counter means that the tries have
    // stopped.
    StepSeconds(600, 0.25);
    EXPECT_EQ(AdsManager::initAttemps(), 30);
    EXPECT_FALSE(AdsManager::isFirstAdLoaded());
}

TEST_F(AdsManagerStartTest, ABannerWaitsForTheExtraConditions) {
    Service(ReadyService());
    bool allow = false;
    // The local is captured by reference, so changing it later changes the answer of the
    // condition.
    AdsManager::ExtraBannerReadyConditions.Add([&] { return allow; });
    int loaded = 0;
    AdsManager::OnBannerAdLoadedEvent.Add([&] { ++loaded; });
    InitAds(AdsSettings());
    WaitForVantor();
    StepFrames(2);
    EXPECT_EQ(loaded, 1);  // the report is raised, the banner is not shown
    EXPECT_TRUE(log.Contains("[AdsManager]: Extra condition banner state: False"));
    EXPECT_TRUE(Service().CallsNamed("ShowBanner").empty());
    allow = true;
    // The condition is asked again on this call, and the banner loaded earlier can now be shown.
    AdsManager::ShowBanner();
    EXPECT_TRUE(Service().bannerShown());
}

// Consent required and not given: no provider starts and the first adverts wait; the answer
// starts them and the next try loads.
TEST_F(AdsManagerStartTest, ConsentHoldsTheProvidersBackUntilAnswered) {
    Service(ReadyService());
    auto settings = AdsSettings();
    settings->isGDPREnabled = true;
    InitAds(settings);
    Engine::GameObject* panelObject = Create("Consent Panel");
    Engine::GameObject* holder = Create("Consent");
    // Inactive while the component is added, so that the panel first wakes with its panelObject
    // already set.
    holder->SetActive(false);
    auto* panel = holder->AddComponent<GDPRPanel>();
    panel->panelObject = panelObject;
    holder->SetActive(true);
    EXPECT_TRUE(GDPRPanel::IsPanelOpened());

    // The service is ready without delay, so after a whole second only the missing consent can be
    // holding the provider back.
    StepSeconds(1);
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdvertisingModules::Vantor));
    EXPECT_FALSE(AdsManager::LoadFirstAds());

    panel->SetGDPRStateButton(true);
    EXPECT_FALSE(GDPRPanel::IsPanelOpened());
    EXPECT_TRUE(AdsManager::GetGDPRState());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AdsManager::GDPR_PREF_NAME), 1);
    WaitForVantor();
    EXPECT_TRUE(AdsManager::LoadFirstAds());
}

TEST_F(AdsManagerStartTest, TheConsentPanelOpensOnlyWebAddresses) {
    std::vector<std::vector<std::string>> opened;
    // Takes the place of the real launcher, so the test starts no program and keeps the arguments
    // it would have used.
    Engine::UrlLauncher::SetRunner([&](const std::vector<std::string>& argv) {
        opened.push_back(argv);
        return true;
    });
    auto settings = AdsSettings();
    settings->privacyLink = "https://example.com/privacy";
    settings->termsOfUseLink = "file:///etc/passwd";
    InitAds(settings);
    auto* panel = Create("Consent")->AddComponent<GDPRPanel>();
    panel->OpenPrivacyLinkButton();
    panel->OpenTermsOfUseLinkButton();
    // Removed before the assertion, which may leave the test early: the runner is static and
    // refers to a local vector.
    Engine::UrlLauncher::SetRunner(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::vector<std::string>{"xdg-open", "https://example.com/privacy"}));
    EXPECT_TRUE(log.Contains("\"file:///etc/passwd\" is not an http or https address"));
}

}  // namespace
