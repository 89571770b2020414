#include "apps/kelporia/GameModules.h"
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/init/GameLoadingController.h"
#include "framework/init/Initialiser.h"
#include "framework/init/SceneLoader.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/modules/ColorsModuleController.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/GDPRPanel.h"
#include "progression/store/StoreDatabase.h"
#include "tests/integration/IntegrationFixture.h"
#include "KelpPaths.h"

using namespace Orvane;
using namespace Orvane::Kelporia;
using namespace Orvane::Kelporia::Testing;

namespace {

// The game's own first scene, module list and settings, as the program starts them.
class StartupTest : public IntegrationTest {
protected:
    StartupTest() {
        RegisterGameModules(Engine::ComponentRegistry::Instance());
        // The game's layers, as the application sets them before any scene is read.
        if (std::string error; !Engine::PhysicsWorld::ConfigureFromData(*world, error)) ADD_FAILURE() << error;
        SaveController::Reset();
        // The initialiser's tween module makes the process's host.
        Tween::DestroyObject();
        world->Destroy(Tween::instance());
        Step();
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& e : log.entries()) out.push_back(e.message);
        return out;
    }
    // Index of the first log line containing `text`, or -1.
    int LineOf(std::string_view text) {
        const auto lines = Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

constexpr double kDt = 1.0 / 60.0;

TEST_F(StartupTest, TheFirstSceneLoadsGameShowsDoneThenLoadsTheFirstAdvertsAndFades) {
    world->scenes().LoadSceneAsync("First");
    Step(kDt);
    world->scenes().SetLoadDuration(0.3);  // for "Game", asked for in this frame
    const double askedAt = Engine::Time::realtimeSinceStartupAsDouble();
    ASSERT_FALSE(world->scenes().dataError()) << world->scenes().dataError()->message;
    ASSERT_TRUE(Initialiser::IsInititalized());
    Engine::Text* text = Find("Loading Text")->GetComponent<Engine::Text>();
    Engine::Handle<Engine::GameObject> screen = Find("Loading Screen");
    // The modules of the list ran: the wrappers say their services are off.
    EXPECT_TRUE(log.Contains("[Firebase]: Define \"MODULE_FIREBASE\" disabled."));
    EXPECT_TRUE(log.Contains("[Firebase]: Define \"MODULE_FIREBASE_MESSAGES\" or \"MODULE_FIREBASE\" disabled."));
    EXPECT_TRUE(SceneLoader::instance());
    EXPECT_TRUE(AdsManager::isModuleInitialized());

    double doneAt = -1, adsAt = -1, goneAt = -1;
    while (Engine::Time::realtimeSinceStartupAsDouble() < 6) {
        Step(kDt);
        const double now = Engine::Time::realtimeSinceStartupAsDouble();
        if (doneAt < 0 && text->text() == "Done") doneAt = now;
        if (adsAt < 0 && log.Contains("[AdsManager]: First ads have loaded!")) adsAt = now;
        if (goneAt < 0 && !screen) goneAt = now;
    }
    EXPECT_TRUE(world->scenes().GetSceneByName("Game"));
    EXPECT_NEAR(doneAt, askedAt + 2.0, 2 * kDt);
    // Asked for one frame after "Done", then tried a second later.
    EXPECT_NEAR(adsAt, doneAt + kDt + 1.0, 2 * kDt);
    // Faded over 1.2 s after the frame of the request and the one after it.
    EXPECT_NEAR(goneAt, doneAt + 3 * kDt + 1.2, 2 * kDt);
    EXPECT_LT(LineOf("[AdsManager]: Vantor Advertisement is initialized!"),
              LineOf("[AdsManager]: First ads have loaded!"));
    EXPECT_EQ(log.ErrorCount(), 0);

    // Start-up's analytics: the main scene reported gameplay and the level start once ready.
    std::vector<std::string> events;
    for (const auto& c : Service().calls())
        if (c.name == "GameplayStarted" || c.name == "LevelStarted") events.push_back(c.name);
    EXPECT_EQ(events, (std::vector<std::string>{"GameplayStarted", "LevelStarted"}));
    // The first adverts asked for the banner of the publisher's service.
    EXPECT_TRUE(Service().bannerShown());
}

TEST_F(StartupTest, TheStartUpListInitialisesTheStoreDatabaseAndTheColourPresets) {
    world->scenes().LoadSceneAsync("First");
    Step(kDt);
    ASSERT_FALSE(world->scenes().dataError()) << world->scenes().dataError()->message;
    ColorsModuleController* colours = ColorsModuleController::Instance();
    ASSERT_TRUE(colours) << "the data-asset module made the colour settings the instance";
    EXPECT_EQ(colours->name(), "DebugColorSettings");
    EXPECT_TRUE(log.Contains("[Store Database]: Initialized!"));
    EXPECT_FALSE(GDPRPanel::IsPanelOpened()) << "the shipped settings ask for no consent";
    EXPECT_TRUE(GDPRPanel::instance()) << "the first scene holds the consent panel";
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The shipped settings with consent asked: the first scene's panel opens, no provider starts and
// no advert loads until the player answers; the answer is stored and the adverts follow.
TEST_F(StartupTest, WithConsentAskedThePanelHoldsTheProvidersBackUntilThePlayerAnswers) {
    std::ifstream file(std::string(KELP_ASSETS_DIR) + "/data/AdsData.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string ads = text.str();
    const std::string off = "\"isGDPREnabled\": false";
    ASSERT_NE(ads.find(off), std::string::npos);
    ads.replace(ads.find(off), off.size(), "\"isGDPREnabled\": true");
    Engine::Testing::AddFixtureDataAsset(*world, "AdsData", ads);

    world->scenes().LoadSceneAsync("First");
    StepSeconds(4, kDt);
    ASSERT_TRUE(GDPRPanel::instance());
    EXPECT_TRUE(GDPRPanel::IsPanelOpened());
    EXPECT_TRUE(world->scenes().GetSceneByName("Game")) << "the game loads behind the panel";
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdvertisingModules::Vantor));
    EXPECT_FALSE(log.Contains("[AdsManager]: First ads have loaded!"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdsManager::GDPR_PREF_NAME));

    GDPRPanel::instance()->acceptButton->onClick.Invoke();
    EXPECT_FALSE(GDPRPanel::IsPanelOpened());
    EXPECT_TRUE(AdsManager::GetGDPRState());
    EXPECT_TRUE(StepUntil([this] { return log.Contains("[AdsManager]: First ads have loaded!"); }, 20, kDt));
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::Vantor));
}

}  // namespace
