#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

#include "apps/kelporia/GameModules.h"
#include "engine/core/World.h"
#include "engine/jobs/Jobs.h"
#include "engine/persistence/DataFolder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/publisher/PublisherService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/ads/Splitrun.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/tutorials/TutorialController.h"
#include "tests/scenario/ScriptedPlayer.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

using namespace Engine;
using namespace Orvane;
using namespace Orvane::Kelporia;

namespace {

constexpr double kFrame = 0.05;        // seconds, as the headless game steps
constexpr double kWarmUp = 10 * 60.0;  // seconds of play before the frames are timed

// The game from its main scene on a copy of the two-piers save, tutorials skipped, played by the
// scripted player for ten minutes: both crews at work, the market full of customers.
struct TwoPiersGame {
    TwoPiersGame() {
        std::string folder = (std::filesystem::temp_directory_path() / "kelp-bench-XXXXXX").string();
        dataFolder = mkdtemp(folder.data());
        std::error_code error;
        std::filesystem::copy_file(std::filesystem::path(KELP_SOURCE_DIR) / "tests/fixtures/two-piers/save", dataFolder / "save",
                                   error);
        if (error) {
            problem = "no two-piers save: " + error.message();
            return;
        }
        DataFolder::SetOverride(dataFolder);
        if (std::string reason; !Orvane::Kelporia::Testing::PrepareGameWorld(world, reason)) {
            problem = reason;
            return;
        }
        auto operation = world.scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
        for (int i = 0; i < 200 && !LevelController::IsLevelLoaded(); ++i) {
            FrameLoop::Step(world, kFrame);
            if (TutorialController* tutorials = TutorialController::Instance()) tutorials->skipTutorials = true;
        }
        if (!LevelController::IsLevelLoaded()) {
            problem = "Level_1 did not load";
            return;
        }
        for (double t = 0; t < kWarmUp; t += kFrame) Frame();
        for (const char* pool : {"Market Customer", "Workers"})
            if (auto p = PoolManager::GetPoolByName(pool))
                for (const auto& copy : p->PooledObjects())
                    if (copy && copy->activeSelf()) ++(pool[0] == 'M' ? customers : workers);
        if (customers == 0 || workers == 0) problem = "the market has no customers or the docks no workers at work";
    }
    ~TwoPiersGame() {
        LevelController::Reset();
        UpgradesController::Reset();
        DistanceToggle::Reset();
        SaveController::Reset();
        DataFolder::SetOverride({});
        std::error_code error;
        std::filesystem::remove_all(dataFolder, error);
    }
    void Frame() {
        player.Update(static_cast<float>(kFrame));
        FrameLoop::Step(world, kFrame);
    }

    std::filesystem::path dataFolder;
    std::string problem;
    int customers = 0, workers = 0;  // out of their pools after the warm-up
    World world;
    Orvane::Kelporia::Testing::ScriptedPlayer player{world};
};

// One frame of Level_1 with two piers at work, on the calling thread alone.
void BM_LevelFrame_TwoPiers(benchmark::State& state) {
    const bool parallel = Jobs::parallel();
    Jobs::SetParallel(false);
    {
        TwoPiersGame game;
        if (!game.problem.empty()) {
            state.SkipWithError(game.problem.c_str());
        } else {
            for (auto _ : state) game.Frame();
            state.counters["customers"] = game.customers;
            state.counters["workers"] = game.workers;
        }
    }
    Jobs::SetParallel(parallel);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_LevelFrame/TwoPiers", BM_LevelFrame_TwoPiers)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
