#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "tests/support/game/GameWorld.h"

using namespace Engine;

namespace {

// A world holding the game's first level scene, as the level controller loads it, readied as
// the game readies its own (every class of the game, its physics layers and tags).
struct LevelWorld {
    LevelWorld() {
        if (!Orvane::Kelporia::Testing::PrepareGameWorld(world, problem)) return;
        auto operation = world.scenes().LoadSceneAsync("Level_1", LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !operation->isDone(); ++i) FrameLoop::Step(world, 0.02);
        surface = world.FindObjectOfType<NavMeshSurface>();
        seaport = world.FindObjectOfType<Orvane::Kelporia::SeaportBehavior>();
    }
    ~LevelWorld() { Orvane::Kelporia::LevelController::Reset(); }
    std::string problem;
    World world;
    NavMeshSurface* surface = nullptr;
    Orvane::Kelporia::SeaportBehavior* seaport = nullptr;
};

// A full rebuild of the level's mesh on this thread.
void BM_NavMeshBuild_Level1(benchmark::State& state) {
    LevelWorld level;
    if (!level.problem.empty()) {
        state.SkipWithError(level.problem.c_str());
        return;
    }
    if (!level.surface) {
        state.SkipWithError("Level_1 has no navigation surface");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(level.surface->BuildNavMesh());
}

// A path from the first pier's jetty end to the third's, across the whole quay.
void BM_NavPath_Level1(benchmark::State& state) {
    LevelWorld level;
    if (!level.problem.empty()) {
        state.SkipWithError(level.problem.c_str());
        return;
    }
    if (!level.surface || !level.seaport || level.seaport->piers.size() < 3 || !level.surface->BuildNavMesh()) {
        state.SkipWithError("Level_1 did not give a mesh with three piers");
        return;
    }
    NavMeshSystem& nav = level.world.service<NavMeshSystem>();
    const Vector3 from = level.seaport->piers[0]->transform().position() + Vector3{0, 0, 24};
    const Vector3 to = level.seaport->piers[2]->transform().position() + Vector3{0, 0, 24};
    if (nav.CalculatePath(from, to, -1).empty()) {
        state.SkipWithError("no path across Level_1");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(nav.CalculatePath(from, to, -1));
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_NavMeshBuild/Level_1", BM_NavMeshBuild_Level1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NavPath/Level_1", BM_NavPath_Level1)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
