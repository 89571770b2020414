#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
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

// The game from its main scene on a copy of a kept save (a folder of tests/fixtures), tutorials
// skipped, played by the scripted player for ten minutes: the crews at work, the market and the
// food place full of customers.
struct FixtureGame {
    explicit FixtureGame(const std::string& fixture) {
        std::string folder = (std::filesystem::temp_directory_path() / "kelp-bench-XXXXXX").string();
        dataFolder = mkdtemp(folder.data());
        std::error_code error;
        std::filesystem::copy_file(std::filesystem::path(KELP_SOURCE_DIR) / "tests/fixtures" / fixture / "save",
                                   dataFolder / "save", error);
        if (error) {
            problem = "no " + fixture + " save: " + error.message();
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
        customers = Out({"Market Customer"});
        foodCustomers = Out({"Food Place Customer"});
        workers = Out({"Workers", "Trolley", "Trader", "Trolley Trader", "Waiter"});
        if (customers == 0 || workers == 0) problem = "the market has no customers or the docks no workers at work";
    }
    ~FixtureGame() {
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
    static int Out(std::initializer_list<const char*> pools) {
        int n = 0;
        for (const char* pool : pools)
            if (auto p = PoolManager::GetPoolByName(pool))
                for (const auto& copy : p->PooledObjects())
                    if (copy && copy->activeSelf()) ++n;
        return n;
    }

    std::filesystem::path dataFolder;
    std::string problem;
    int customers = 0, foodCustomers = 0, workers = 0;  // out of their pools after the warm-up
    World world;
    Orvane::Kelporia::Testing::ScriptedPlayer player{world};
};

// One frame of Level_1 from a kept save, on the calling thread alone.
void LevelFrame(benchmark::State& state, const std::string& fixture, bool withFoodPlace) {
    const bool parallel = Jobs::parallel();
    Jobs::SetParallel(false);
    {
        FixtureGame game(fixture);
        if (game.problem.empty() && withFoodPlace && game.foodCustomers == 0) game.problem = "the food place has no customers";
        if (!game.problem.empty()) {
            state.SkipWithError(game.problem.c_str());
        } else {
            for (auto _ : state) game.Frame();
            state.counters["customers"] = game.customers;
            state.counters["foodCustomers"] = game.foodCustomers;
            state.counters["workers"] = game.workers;
        }
    }
    Jobs::SetParallel(parallel);
}

// Two piers at work.
void BM_LevelFrame_TwoPiers(benchmark::State& state) { LevelFrame(state, "two-piers", false); }

// The whole level at its busiest: every dock with its crew, the market with its traders and cutting
// table, both containers, the food place with its kitchen and waiters.
void BM_LevelFrame_LateGame(benchmark::State& state) { LevelFrame(state, "late-game", true); }

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_LevelFrame/TwoPiers", BM_LevelFrame_TwoPiers)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LevelFrame/LateGame", BM_LevelFrame_LateGame)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
