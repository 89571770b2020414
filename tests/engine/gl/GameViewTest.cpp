// The real game in a window, in this process: what the game's camera shows of Level_1, found by
// projecting objects' world positions through it, on the graphics tiers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/ChefConverterBehavior.h"
#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/foodplace/FoodPlaceCustomerBehavior.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "characters/market/MarketCustomersSpawner.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "characters/market/StallBehavior.h"
#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/piers/FoodPlacePierBehavior.h"
#include "port/piers/MarketPierBehavior.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/settings/SettingsController.h"
#include "port/settings/SettingsPanelUI.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipBodyBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "engine/time/Time.h"
#include "progression/camera/TutorialCamera.h"
#include "tests/engine/gl/GlGameFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

constexpr int kLow = 0, kHigh = 2;

class GameViewTest : public GlGameTest {
protected:
    // The two-piers save, tutorials skipped, a minute played so that customers queue and pay.
    void StartTwoPiers(double seconds = 60) {
        UseSave("two-piers");
        ASSERT_TRUE(StartGame(true)) << "the level loads";
        Run(seconds);
    }
    // Puts the player there at once, its agent with it, and lets the camera settle on it.
    void Teleport(const Engine::Vector3& at) {
        PlayerBehavior::SetPosition(at);
        if (PlayerBehavior* player = PlayerBehavior::Instance())
            if (Engine::NavMeshAgent* agent = player->agent.get(); agent && agent->isActiveAndEnabled()) agent->Warp(at);
        Run(0.5);
        ASSERT_TRUE(CameraAtRest()) << "the game's camera follows the player";
    }
    // The main virtual camera is shown, with no blend and no focus running.
    bool CameraAtRest() {
        return StepUntil(
            [] {
                const Engine::CameraBrain* brain = Engine::Camera::main()->gameObject().GetComponent<Engine::CameraBrain>();
                return brain && !brain->isBlending() && !TutorialCamera::IsActive() && brain->activeVirtualCamera() &&
                       brain->activeVirtualCamera()->gameObject().name() == "Main Virtual Camera";
            },
            20, kDt);
    }
    static void SetTier(int level) { Engine::QualitySettings::SetQualityLevel(level); }
    static std::vector<Engine::MeshRenderer*> PlayerModel() {
        return Renderers(PlayerBehavior::Instance()->gameObject());
    }
    static PierBehavior* Pier(int i) { return LevelController::Seaport()->piers[static_cast<std::size_t>(i)].get(); }
    static double Brightness(const unsigned char* p) { return (p[0] + p[1] + p[2]) / 3.0; }
};

// At the rest camera the player's model stands at least 60 pixels tall on the 720 x 1280 window,
// where the camera puts the player; also at the level's left, where the camera backs off.
TEST_F(GameViewTest, AtTheRestCameraThePlayerStandsAtLeastSixtyPixelsTall) {
    StartTwoPiers(5);
    SetTier(kLow);
    for (const Engine::Vector3& at : {Engine::Vector3{2, 0, 4}, Engine::Vector3{-21, 0, 10}}) {
        Teleport(at);
        const auto model = PlayerModel();
        ASSERT_FALSE(model.empty());
        int changed = 0;
        const PictureBox drawn = DrawnArea(model, &changed);
        EXPECT_EQ(w, 720);
        EXPECT_EQ(h, 1280);
        EXPECT_GE(drawn.height(), 60) << "at x " << at.x << ": " << changed << " pixels";
        const PictureBox expected = Project(BoundsOf(model));
        EXPECT_LE(std::abs(drawn.top - expected.top), 12) << at.x;
        EXPECT_LE(std::abs(drawn.bottom - expected.bottom), 12) << at.x;
        const Engine::Vector2 feet = Project(PlayerBehavior::Position());
        EXPECT_NEAR(feet.x, 360, 40) << "the camera keeps the player in the middle";
    }
}

// On the high tier the sun's shadow darkens the quay beside the player, where the sun casts it;
// the same pixels on the low tier are in full light.
TEST_F(GameViewTest, OnTheHighTierTheSunsShadowDarkensTheQuayBesideThePlayer) {
    StartTwoPiers(5);
    Teleport({2, 0, 4});
    const Engine::Light* sun = Engine::Light::sun();
    ASSERT_TRUE(sun) << "Level_1 has its sun";
    // Where the sun's ray through the player's chest meets the quay.
    const Engine::Vector3 l = sun->towardsLight();
    ASSERT_GT(l.y, 0.1f);
    const Engine::Vector3 chest = PlayerBehavior::Position() + Engine::Vector3{0, 1.0f, 0};
    const Engine::Vector2 shadow = Project(chest - l * (chest.y / l.y));
    const Engine::Vector2 open = Project(PlayerBehavior::Position() + Engine::Vector3{1.5f, 0, -1.5f});
    const int sx = static_cast<int>(shadow.x), sy = static_cast<int>(shadow.y);
    const int ox = static_cast<int>(open.x), oy = static_cast<int>(open.y);

    SetTier(kLow);
    Draw("tier-low");
    const double lowShadow = Brightness(At(sx, sy)), lowOpen = Brightness(At(ox, oy));
    EXPECT_NEAR(lowShadow, lowOpen, 6) << "no shadow on the low tier";
    SetTier(kHigh);
    Draw("tier-high");
    EXPECT_TRUE(window.renderer().drewShadows());
    EXPECT_LT(Brightness(At(sx, sy)), 0.85 * lowShadow) << "the shadow beside the player";
    EXPECT_NEAR(Brightness(At(ox, oy)), lowOpen, 6) << "the quay in the sun is as bright";
}

// The low tier draws the world at its reduced scale and the high tier at full size with several
// samples a pixel; the settings window's buttons change the tier for the very next frame.
TEST_F(GameViewTest, TheSettingsWindowsTierChangeShowsInTheNextFrame) {
    StartTwoPiers(2);
    SetTier(kHigh);
    Draw();
    EXPECT_EQ(window.renderer().sceneWidth(), 720);
    EXPECT_EQ(window.renderer().sceneSamples(), 4);
    EXPECT_TRUE(window.renderer().drewShadows());
    SettingsPanelUI* panel = UIController::GetPage<SettingsPanelUI>();
    ASSERT_TRUE(panel) << "the main scene has the settings window";
    panel->LowerSettings();
    EXPECT_EQ(SettingsController::SettingsLevel(), SettingsLevel::Middle);
    Draw();
    EXPECT_EQ(window.renderer().sceneWidth(), 720);
    EXPECT_EQ(window.renderer().sceneSamples(), 0);
    EXPECT_TRUE(window.renderer().drewShadows());
    panel->LowerSettings();
    Draw();
    EXPECT_EQ(window.renderer().sceneWidth(), std::lround(720 * Engine::QualitySettings::current().renderScale));
    EXPECT_EQ(window.renderer().sceneHeight(), std::lround(1280 * Engine::QualitySettings::current().renderScale));
    EXPECT_LT(window.renderer().sceneWidth(), 720) << "the low tier's reduced scale";
    EXPECT_FALSE(window.renderer().drewShadows());
    panel->RaiseSettings();
    Draw();
    EXPECT_EQ(window.renderer().sceneWidth(), 720);
}

// With both piers running, the view round the player at the market pier shows each object where
// the camera puts it: drawing the world without an object changes the pixels inside its
// projected box, and there are enough of them to see it by.
TEST_F(GameViewTest, WithBothPiersRunningEachObjectShowsWhereTheCameraPutsIt) {
    StartTwoPiers(60);
    SetTier(kLow);  // no shadows: an object changes only its own pixels
    Teleport({-4, 0, 3});
    Draw("two-piers");
    auto* market = dynamic_cast<MarketPierBehavior*>(Pier(1));
    ASSERT_TRUE(market && market->Marketplace());
    struct Thing {
        std::string name;
        std::vector<Engine::MeshRenderer*> renderers;
    };
    std::vector<Thing> things;
    for (auto& stall : market->Marketplace()->Stalls())
        if (StallBehavior* s = stall.Stall.get()) things.push_back({"a stall", Renderers(s->gameObject())});
    if (ShipBehavior* ship = market->Ship(); ship && ship->ShipBody())
        things.push_back({"the market pier's ship", Renderers(ship->ShipBody()->gameObject())});
    if (WorkersManager* crew = market->GetWorkersManager())
        for (const auto& worker : crew->Workers())
            if (worker && worker->gameObject().activeInHierarchy()) things.push_back({"a dock worker", Renderers(worker->gameObject())});
    if (auto customers = PoolManager::GetPoolByName(MarketCustomersSpawner::POOL_NAME))
        for (const auto& c : customers->PooledObjects())
            if (c && c->activeInHierarchy()) things.push_back({"a customer", Renderers(*c)});
    int shown = 0;
    for (const Thing& t : things) {
        if (t.renderers.empty()) continue;
        const Engine::Bounds bounds = BoundsOf(t.renderers);
        const PictureBox box = Project(bounds);
        if (!InView(bounds) || box.width() * box.height() < 100) continue;
        int changed = 0;
        const PictureBox drawn = DrawnArea(t.renderers, &changed);
        // What stands in front of it may hide some, never all.
        EXPECT_GT(changed, 40) << t.name << " is drawn";
        if (changed == 0) continue;
        EXPECT_GE(drawn.left, box.left - 3) << t.name;
        EXPECT_GE(drawn.top, box.top - 3) << t.name;
        EXPECT_LE(drawn.right, box.right + 3) << t.name;
        EXPECT_LE(drawn.bottom, box.bottom + 3) << t.name;
        ++shown;
    }
    EXPECT_GE(shown, 4) << "the stalls, the crew, the customers and the ship round the player";
}

// A new game: the player at the first dock with the first ship coming in, drawn where the
// camera puts them.
TEST_F(GameViewTest, ANewGameShowsThePlayerAtTheFirstDock) {
    ASSERT_TRUE(StartGame(false)) << "the level loads";
    auto* pier = dynamic_cast<ContainersPierBehavior*>(Pier(0));
    ASSERT_TRUE(pier);
    ShipBehavior* ship = pier->Ship();
    ASSERT_TRUE(ship);
    ASSERT_TRUE(StepUntil([&] { return ship->IsAvailable(); }, 30, kDt)) << "the first ship docks";
    ASSERT_TRUE(CameraAtRest());
    SetTier(kHigh);
    Draw("level-start");
    for (auto [name, renderers] : {std::pair{"the player", PlayerModel()},
                                   std::pair{"the first ship", Renderers(ship->ShipBody()->gameObject())}}) {
        ASSERT_FALSE(renderers.empty()) << name;
        int changed = 0;
        const PictureBox drawn = DrawnArea(renderers, &changed);
        const PictureBox box = Project(BoundsOf(renderers));
        EXPECT_GT(changed, 500) << name;
        // Its shadow may fall outside its box, a little.
        EXPECT_GE(drawn.bottom, box.top) << name;
        EXPECT_LE(drawn.top, box.bottom) << name;
    }
}

// The third dock's food place once it runs: the cooks at their counters, waiters carrying, and
// customers at the tables, each drawn where the camera puts it.
TEST_F(GameViewTest, TheFoodPlaceShowsItsCooksWaitersAndCustomersAtTheTables) {
    StartTwoPiers(1);
    auto* pier = dynamic_cast<FoodPlacePierBehavior*>(Pier(2));
    ASSERT_TRUE(pier);
    FoodPlaceBehavior* place = pier->GetFoodPlaceBehavior();
    ASSERT_TRUE(place);
    pier->SimpleOpen();
    Run(PierBehavior::OPEN_DELAY + 0.5);
    ASSERT_TRUE(place->IsOpened && place->ChefBar() && place->Converter());
    WorkersManager* waiters = place->FoodPlaceWorkersManager();
    ASSERT_TRUE(waiters);
    ASSERT_TRUE(StepUntil([&] { return waiters->GameplayLayer() == place; }, 20, kDt));
    auto* hire = UpgradesController::GetUpgrade<PierWorkersUpdate>(UpgradeType::FoodPlaceWorkers_L1_D3_N1);
    ASSERT_TRUE(hire);
    hire->UpgradeStage();
    ShipBehavior* ship = pier->Ship();
    ASSERT_TRUE(ship);
    SimpleEntityStorageBehavior* carried = PlayerBehavior::Storage();
    EntityStorageExtractorBehavior* intake = place->IntoConverterExtractor();
    ASSERT_TRUE(carried && intake);
    // The player keeps the fish chef supplied from the ship until a customer sits down to eat.
    auto seatedAt = [&]() -> const FoodPlaceTable* {
        for (const auto& t : place->ChefBar()->tables)
            if (const FoodPlaceTable* table = t.get(); table && table->Customer() && table->Customer()->FoodReceived > 0) return table;
        return nullptr;
    };
    auto seated = [&] { return seatedAt() != nullptr; };
    const float until = Engine::Time::time() + 240.0f;
    while (Engine::Time::time() < until && !seated()) {
        if (place->Converter()->InCount() < 4 && ship->IsAvailable() && !ship->IsEmpty())
            if (ShipPileComplex* cargo = ship->GetNonEmptyPileComplex(); cargo && cargo->Extractor()) {
                Teleport(cargo->Extractor()->transform().position());
                StepUntil([&] { return carried->IsFull() || ship->IsEmpty(); }, 15, kDt);
                Teleport(intake->transform().position());
                StepUntil([&] { return carried->IsEmpty(); }, 15, kDt);
            }
        Run(1);
    }
    ASSERT_TRUE(seated()) << "a customer eats at a table";
    // Between the counters and the table where the customer eats, so the view holds both.
    Teleport((place->transform().position() + seatedAt()->transform().position()) * 0.5f + Engine::Vector3{0, 0, 1});
    SetTier(kHigh);
    Draw("food-place");
    SetTier(kLow);
    struct Thing {
        const char* name;
        Engine::GameObject* object;
    };
    std::vector<Thing> things{{"the sushi bar", &place->ChefBar()->gameObject()}, {"the fish chef", &place->Converter()->gameObject()}};
    for (const auto& t : place->ChefBar()->tables)
        if (FoodPlaceTable* table = t.get(); table && table->Customer()) things.push_back({"a customer at a table", &table->Customer()->gameObject()});
    for (const auto& wk : waiters->Workers())
        if (wk && wk->gameObject().activeInHierarchy()) things.push_back({"a waiter", &wk->gameObject()});
    int shown = 0;
    for (const Thing& t : things) {
        const auto renderers = Renderers(*t.object);
        if (renderers.empty()) continue;
        const Engine::Bounds bounds = BoundsOf(renderers);
        const PictureBox box = Project(bounds);
        if (!InView(bounds)) continue;
        int changed = 0;
        const PictureBox drawn = DrawnArea(renderers, &changed);
        EXPECT_GT(changed, 40) << t.name;
        if (!changed) continue;
        EXPECT_GE(drawn.left, box.left - 3) << t.name;
        EXPECT_LE(drawn.right, box.right + 3) << t.name;
        EXPECT_GE(drawn.top, box.top - 3) << t.name;
        EXPECT_LE(drawn.bottom, box.bottom + 3) << t.name;
        ++shown;
    }
    EXPECT_GE(shown, 3) << "the counters and the people round them";
}

// Not a check: with KELP_WRITE_TIER_SAVES set to a folder, writes the two-piers save with each
// graphics tier chosen into <folder>/Low, Middle and High, for measuring the tiers' frame times
// with the game itself (docs/engine-gl.md).
TEST_F(GameViewTest, WritesTheTwoPiersSaveOnEachTier) {
    const char* folder = std::getenv("KELP_WRITE_TIER_SAVES");
    if (!folder) GTEST_SKIP() << "set KELP_WRITE_TIER_SAVES to a folder to write the saves";
    StartTwoPiers(0.5);
    for (auto [tier, name] : {std::pair{SettingsLevel::Low, "Low"}, std::pair{SettingsLevel::Middle, "Middle"},
                              std::pair{SettingsLevel::High, "High"}}) {
        SettingsController::SetSettingsLevel(tier);
        ASSERT_TRUE(SaveController::ForceSave());
        const std::filesystem::path to = std::filesystem::path(folder) / name;
        std::filesystem::create_directories(to);
        std::filesystem::copy_file(temp.path() / SaveController::SAVE_FILE_NAME, to / SaveController::SAVE_FILE_NAME,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
