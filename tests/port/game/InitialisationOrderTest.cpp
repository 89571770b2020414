#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "apps/kelporia/GameModules.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/publisher/PublisherService.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/LegacyStringHash.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/ads/Splitrun.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/game/GameController.h"
#include "port/level/LevelController.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/camera/CameraController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/store/StoreController.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/FloatingTextController.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The real main scene, loaded at once; only its own creation is looked at, not the level load
// that it starts.
class MainSceneTest : public Engine::Testing::SceneTest {
protected:
    MainSceneTest() {
        // Not ready while the scene is created: the A/B object waits and gameplay starts later.
        if (std::string error; !PrepareGameWorld(*world, error, 1)) ADD_FAILURE() << error;
    }
    ~MainSceneTest() override {
        LevelController::Reset();
        SaveController::Reset();
    }

    // The save record under the key has been asked for.
    static bool HasRecord(std::string_view key) {
        const GlobalSave* root = SaveController::globalSave();
        if (!root) return false;
        const int hash = LegacyStringHash::Compute(key);
        for (const auto& entry : root->saveObjectsList)
            if (entry && entry->hash == hash) return true;
        return false;
    }

    Engine::Testing::TempFolder temp;
};

const std::string kMainScene = std::string(KELP_TEST_DIR) + "/../../../assets/scenes/Game.json";

// What each step leaves behind that the next ones build on.
struct StepEffect {
    const char* step;
    bool (*done)();
};

TEST_F(MainSceneTest, TheRootStartsEveryControllerInOrderEachAfterTheOneItNeeds) {
    const std::vector<StepEffect> effects = {
        {"save", [] { return SaveController::isSaveLoaded(); }},
        {"analytics", [] { return AnalyticsController::saveData() != nullptr; }},
        {"splitrun", [] { return Splitrun::waitingCount() == 1; }},
        {"pools",
         [] {
             const PoolManager* pools = Engine::World::current().FindObjectOfType<PoolManager>(true);
             return pools && pools->IsInited();
         }},
        {"particles", nullptr},
        {"currencies", [] { return CurrenciesController::Currencies() != nullptr; }},
        {"floating texts", [] { return FloatingTextController::Instance() != nullptr; }},
        {"upgrades", [] { return !UpgradesController::ActiveUpgrades().empty(); }},
        {"store", [] { return HasRecord(StoreController::SAVE_UNIQUE_IDENTIFIER); }},
        {"experience", [] { return HasRecord(ExperienceController::SAVE_KEY); }},
        {"tutorials", [] { return TutorialController::Instance() != nullptr; }},
        {"level", [] { return HasRecord("level"); }},
        {"player", nullptr},
        {"publisher", nullptr},
    };
    std::vector<std::string> steps;
    std::vector<std::string> wrong;
    bool rootSet = true;
    auto trace = GameController::OnInitialiseStep().Connect([&](std::string_view step) {
        rootSet = rootSet && GameController::instance() != nullptr;
        steps.emplace_back(step);
        // Every earlier step has done its work, and none of the later ones has yet.
        for (std::size_t i = 0; i < effects.size(); ++i) {
            if (!effects[i].done) continue;
            const bool earlier = i + 1 < steps.size();
            if (effects[i].done() != earlier)
                wrong.push_back(std::string(effects[i].step) + (earlier ? " not done" : " done") + " before " +
                                std::string(step));
        }
    });
    ASSERT_TRUE(Load(kMainScene));
    std::vector<std::string> expected;
    for (const StepEffect& e : effects) expected.emplace_back(e.step);
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
    EXPECT_TRUE(rootSet) << "the root is the instance before the save loads";
    EXPECT_TRUE(HasRecord("level"));
    EXPECT_EQ(Engine::PublisherService::Of(*world).CallsNamed("GameplayStarted").size(), 0u);
    // The scene sets every controller the root starts.
    for (const auto& entry : log.entries())
        EXPECT_NE(entry.message.rfind("[GameController]", 0), 0u) << entry.message;
}

// The main scene has the camera rig: the main camera is shown, each camera type has its
// virtual camera, and a focus (as a level-up makes) moves to the tutorial camera.
TEST_F(MainSceneTest, TheMainSceneHasTheCameraRigAndAFocusFindsTheTutorialCamera) {
    ASSERT_TRUE(Load(kMainScene));
    CameraController* rig = CameraController::Instance();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(Engine::Camera::main(), nullptr);
    EXPECT_EQ(&Engine::Camera::main()->gameObject(), &rig->gameObject());
    ASSERT_TRUE(CameraController::BlendSettings());
    for (CameraType type : {CameraType::Main, CameraType::Tutorial, CameraType::Entrance, CameraType::Fishing}) {
        VirtualCameraCase& c = CameraController::GetCamera(type);
        EXPECT_TRUE(c.virtualCamera) << static_cast<int>(type);
    }
    ASSERT_NE(CameraController::ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->cameraType, CameraType::Main);
    bool started = false;
    EXPECT_NO_THROW(TutorialCamera::Focus({5, 0, 5}, 0.5f, [&] { started = true; }, {}, {}, true));
    EXPECT_TRUE(started);
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->cameraType, CameraType::Tutorial);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
