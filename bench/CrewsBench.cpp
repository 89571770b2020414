/*
 * Measures a whole frame of a walking worker crew: navigation, animation and behaviour trees
 * together. CrewWorld builds the quay, its mesh and a pool of workers, then hands each worker the
 * same WanderLayer, which answers their questions about where to go and what to carry. The
 * benchmark steps that world and now and then raises the layer's pile event to make the crew plan
 * again. Building the crew and its first two seconds of walking are not timed.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "characters/workers/CharactersWorkersComponents.h"
#include "characters/workers/WorkerBehavior.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "port/level/GameplayLayerBehavior.h"
#include "port/level/NavMeshInitialiser.h"
#include "resources/ResourceComponents.h"
#include "resources/carried/ResourcesCarriedComponents.h"
#include "resources/zones/ResourcesZonesComponents.h"

using namespace Engine;

namespace {

// A working area without cargo whose turning zone is never reached: its crew keeps walking to
// new turning points, and takes new ones whenever the area reports a new source pile.
class WanderLayer final : public Orvane::Kelporia::GameplayLayerBehavior {
public:
    const char* TypeName() const override { return "WanderLayer"; }
    void RemoveWorkerFromPileExtractor(Orvane::Kelporia::WorkerBehavior*) override {}
    // Answering true for some point would let a worker count as arrived, and the crew would no
    // longer be walking all the time.
    bool IsInsideTurningZone(const Vector3&) const override { return false; }
    Vector3 GetRandomTurningPoint() const override {
        // Points stay within 25 m of the centre on both axes, 5 m inside the edges of the quay,
        // whose half width is 30 m.
        return {Random::Range(-25.0f, 25.0f), 0.0f, Random::Range(-25.0f, 25.0f)};
    }
    // This null has to agree with HasAvailableExtractor, which answers false: a true there would
    // promise a target that this method does not give.
    Orvane::Kelporia::EntityStorageExtractorBehavior* GetBestTargetExtractor(Orvane::Kelporia::WorkerBehavior*) override {
        return nullptr;
    }
    bool HasAvailableExtractor(Orvane::Kelporia::WorkerBehavior*) override { return false; }
    Orvane::Kelporia::ResourcePileExtractorBehavior* GetSourcePileExtractor(Orvane::Kelporia::WorkerBehavior*) override {
        return nullptr;
    }
    Orvane::Kelporia::UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const override { return nullptr; }
    int GetTheMostExpenciveUpgradePrice() const override { return 0; }
};

// `count` workers of the real template on a 60 x 60 m quay, walking and running their trees.
struct CrewWorld {
    // The order matters: classes are registered before the template that names them is used, the
    // ground exists before the mesh is built from it, and the mesh is there before agents are
    // activated and workers spawned.
    explicit CrewWorld(int count) {
        auto& r = ComponentRegistry::Instance();
        RegisterEngineComponents(r);
        RegisterPhysicsComponents(r);
        RegisterRenderComponents(r);
        RegisterNavigationComponents(r);
        RegisterAnimationComponents(r);
        RegisterBehaviourComponents(r);
        Orvane::Kelporia::RegisterResourceComponents(r);
        Orvane::Kelporia::RegisterResourcesCarriedComponents(r);
        Orvane::Kelporia::RegisterResourcesZonesComponents(r);
        Orvane::Kelporia::RegisterCharactersWorkersComponents(r);
        // Seeded again for each crew, before any worker asks for a turning point, so that repeated
        // runs start from the same random sequence.
        Random::InitState(11);
        PhysicsSettings physics;
        physics.SetLayerName(8, "Player");
        physics.SetLayerName(9, "Worker");
        world.physics().Configure(physics);
        Orvane::Tween::CreateHost();

        auto* surface = world.CreateGameObject("Level", nullptr)->AddComponent<NavMeshSurface>();
        GameObject* ground = world.CreateGameObject("Quay", &surface->transform());
        // The box is 1 m high and centred at -0.5, which puts its top at height 0, where the
        // workers are spawned.
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
        surface->BuildNavMesh();
        Orvane::Kelporia::NavMeshInitialiser::Initialise();
        Orvane::Kelporia::NavMeshInitialiser::ActivateAgents();

        world.CreateGameObject("Pool Manager", nullptr)->AddComponent<Orvane::PoolManager>()->Initialise();
        auto pool = Orvane::PoolManager::AddPool(Orvane::PoolSettings("Workers", Orvane::ObjectTemplate("Worker"), count, true));
        layer = world.CreateGameObject("Pier", nullptr)->AddComponent<WanderLayer>();
        for (int i = 0; i < count; ++i) {
            GameObject* go = pool->GetPooledObject(true);
            auto* worker = go ? go->GetComponent<Orvane::Kelporia::WorkerBehavior>() : nullptr;
            // A missing copy or one without the worker component is skipped, so the list may end
            // up shorter than count. The benchmark compares the two before it times anything.
            if (!worker) continue;
            worker->Init(layer, Orvane::Kelporia::ResourceType::None);
            // Workers start evenly spaced on a circle of radius 20. With 100 workers, number 25
            // gets a quarter turn, about 1.57 radians, and stands at about (0, 0, 20).
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            worker->Spawn({20.0f * std::cos(a), 0.0f, 20.0f * std::sin(a)}, true);
            workers.push_back(worker);
        }
        // 120 frames of 1/60 s let the crew walk for two seconds before the first timed frame.
        FrameLoop::StepFrames(world, 120, 1.0 / 60.0);
    }

    // Counts workers moving faster than 0.1 m/s, which leaves out those standing still or barely
    // drifting.
    int Walking() const {
        int n = 0;
        for (auto* w : workers)
            if (glm::length(w->Agent()->velocity()) > 0.1f) ++n;
        return n;
    }

    // The world owns the objects behind layer and workers. Both hold plain pointers, valid only
    // while this world lives and those objects are not destroyed.
    World world;
    WanderLayer* layer = nullptr;
    std::vector<Orvane::Kelporia::WorkerBehavior*> workers;
};

// One frame with the crew walking and its trees running. Every 90 frames the area reports a
// new source pile, which sends every worker to a new turning point (that frame plans 100 paths).
void BM_CrewsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    CrewWorld crew(count);
    if (static_cast<int>(crew.workers.size()) != count) {
        state.SkipWithError("the worker pool did not give every worker");
        return;
    }
    long frame = 0;
    int walking = 0;
    for (auto _ : state) {
        if (++frame % 90 == 0) crew.layer->InvokeOnPileExtractorChanged(nullptr);
        FrameLoop::Step(crew.world, 1.0 / 60.0);
        // Sampling every 97 frames, not 90, moves the sample along the cycle of pile reports:
        // frame 97 is 7 frames after a report, frame 194 is 14 after one. The counter keeps the
        // last sample, and stays 0 if fewer than 97 frames are run.
        if (frame % 97 == 0) walking = crew.Walking();
    }
    state.counters["walking"] = walking;
}
BENCHMARK(BM_CrewsFrame)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
