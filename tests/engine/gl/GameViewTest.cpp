// The real game in a window, in this process: what the game's camera shows of Level_1, found by
// projecting objects' world positions through it, on the graphics tiers.
#include <gtest/gtest.h>

#include <cmath>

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
#include "port/piers/MarketPierBehavior.h"
#include "port/settings/SettingsController.h"
#include "port/settings/SettingsPanelUI.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipBodyBehavior.h"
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
    ASSERT_EQ(w, 0);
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
        { auto* c = Engine::Camera::main(); auto p = c->transform().position(); auto q = PlayerBehavior::Position();
          std::printf("DEBUG cam %f %f %f fov %f player %f %f %f drawn %d..%d expected %d..%d\n", p.x, p.y, p.z, c->fieldOfView(), q.x, q.y, q.z, drawn.top, drawn.bottom, Project(BoundsOf(model)).top, Project(BoundsOf(model)).bottom); }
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
    for (const Thing& t : things) { if (!t.renderers.empty()) { auto b = BoundsOf(t.renderers); std::printf("DEBUG %s at %f %f %f size %f %f %f\n", t.name.c_str(), b.center.x, b.center.y, b.center.z, b.size().x, b.size().y, b.size().z); } }
    for (const Thing& t : things) {
        if (t.renderers.empty()) continue;
        const PictureBox box = Project(BoundsOf(t.renderers));
        if (box.empty() || box.bottom < h / 8 || box.width() * box.height() < 100) continue;  // out of view or under the money counter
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

}  // namespace
}  // namespace Orvane::Kelporia::Testing
