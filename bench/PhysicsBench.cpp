#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

// A harbour-sized scene: a quarter of the colliders are box trigger zones, the rest are walking
// capsules, spread so that density stays the same as the count grows (about one collider per
// 16 square metres, like a busy pier). Every step moves the walkers a little.
struct Harbour {
    World world;
    std::vector<Transform*> walkers;
    std::mt19937 rng{42};

    explicit Harbour(int count) {
        const float side = std::sqrt(static_cast<float>(count) * 16.0f);
        std::uniform_real_distribution<float> pos(0.0f, side);
        for (int i = 0; i < count; ++i) {
            GameObject* go = world.CreateGameObject(i % 4 == 0 ? "Zone" : "Walker");
            go->transform().SetPosition({pos(rng), 0, pos(rng)});
            if (i % 4 == 0) {
                auto* box = go->AddComponent<BoxCollider>();
                box->SetSize({3, 2, 3});
                box->SetIsTrigger(true);
            } else {
                go->AddComponent<CapsuleCollider>()->SetRadius(0.4f);
                walkers.push_back(&go->transform());
            }
        }
    }
    void Walk() {
        std::uniform_real_distribution<float> step(-0.1f, 0.1f);
        for (Transform* t : walkers) t->Translate({step(rng), 0, step(rng)});
    }
};

// One contact step over N colliders; the cost per collider should stay flat as N grows.
void BM_PhysicsStep(benchmark::State& state) {
    Harbour harbour(static_cast<int>(state.range(0)));
    PhysicsWorld& physics = harbour.world.physics();
    physics.Step();
    for (auto _ : state) {
        state.PauseTiming();
        harbour.Walk();
        state.ResumeTiming();
        physics.Step();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->RangeMultiplier(4)->Range(256, 16384)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// A purchase zone's player test: one world box against the colliders of the scene.
void BM_PhysicsOverlapBox(benchmark::State& state) {
    Harbour harbour(static_cast<int>(state.range(0)));
    PhysicsWorld& physics = harbour.world.physics();
    std::vector<Collider*> found;
    for (auto _ : state) {
        physics.OverlapBox({20, 0, 20}, {3, 1, 3}, found, ~LayerMask::Bit(9));
        benchmark::DoNotOptimize(found.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PhysicsOverlapBox)->RangeMultiplier(4)->Range(256, 4096)->Complexity(benchmark::oN);

// One fixed step with N moving sphere colliders and N/4 box triggers, per sphere; the time per
// collider must stay flat from 250 to 4000.
void BM_TriggerContacts(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world;
    std::mt19937 rng{7};
    const float side = std::sqrt(static_cast<float>(n) * 16.0f);
    std::uniform_real_distribution<float> pos(0.0f, side);
    std::vector<Transform*> spheres;
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateGameObject("Sphere");
        go->transform().SetPosition({pos(rng), 0, pos(rng)});
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        spheres.push_back(&go->transform());
    }
    for (int i = 0; i < n / 4; ++i) {
        GameObject* go = world.CreateGameObject("Trigger");
        go->transform().SetPosition({pos(rng), 0, pos(rng)});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({3, 2, 3});
        box->SetIsTrigger(true);
    }
    PhysicsWorld& physics = world.physics();
    physics.Step();
    std::uniform_real_distribution<float> step(-0.1f, 0.1f);
    for (auto _ : state) {
        state.PauseTiming();
        for (Transform* t : spheres) t->Translate({step(rng), 0, step(rng)});
        state.ResumeTiming();
        physics.Step();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_collider"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TriggerContacts)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
