/*
 * Times two passes of the render registry on scenes built once, before the loop: the visibility
 * update over cube renderers and the particle step over burst-filled systems. Both benchmarks call
 * the registry directly instead of stepping a frame, so no other per-frame work enters the
 * figures.
 */
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderRegistry.h"

using namespace Engine;

namespace {

// The end-of-frame visibility pass over N cube renderers spread over a field, half of them in
// front of one camera; reported per renderer.
void BM_RenderVisibility(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    world.CreateGameObject("Camera")->AddComponent<Camera>();
    auto cube = PrimitiveMeshes::Get(PrimitiveType::Cube);
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateGameObject("Item");
        // Rows of 100 cubes along x, with 2 units between rows in z: i = 2150 lands at x = 50 - 50
        // = 0 and z = 21 * 2 - 40 = 2.
        const float x = static_cast<float>(i % 100) - 50.0f, z = static_cast<float>(i / 100) * 2.0f - 40.0f;
        go->transform().SetPosition({x, 0, z});
        go->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        go->AddComponent<MeshRenderer>();
    }
    auto& registry = world.service<RenderRegistry>();
    for (auto _ : state) registry.UpdateVisibility();
    state.counters["ns_per_renderer"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderVisibility)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// One simulation step of N systems of 100 living particles each (one burst, then no more
// emission); reported per particle.
void BM_ParticleStep(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateGameObject("Effect");
        // Kept inactive until lifetime, looping and emission are set, so the system first becomes
        // active with its final settings.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        // At 1/60 s a step, a lifetime of 1e6 outlasts the measurement, so the particle count
        // holds steady.
        ps->main().startLifetime = 1e6f;
        ps->main().loop = false;
        ps->emission().rateOverTime = 0.0f;
        ps->emission().bursts.push_back({0, 100, 1, 0.01f});
        go->SetActive(true);
    }
    auto& registry = world.service<RenderRegistry>();
    // An untimed step first, so that the burst is out before measuring begins.
    registry.AdvanceParticles(1.0f / 60.0f);
    for (auto _ : state) registry.AdvanceParticles(1.0f / 60.0f);
    state.counters["ns_per_particle"] = benchmark::Counter(static_cast<double>(state.iterations()) * n * 100,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParticleStep)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
