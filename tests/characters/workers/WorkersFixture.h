#pragma once
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "characters/workers/SimpleWorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/physics/BoxCollider.h"
#include "engine/navigation/NavMeshSurface.h"
#include "port/level/GameplayLayerBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/resources/ResourcesFixture.h"


namespace Orvane::Kelporia::Testing {

// A working area for the crew: one source pile with its pick-up zone, one target storage with
// its drop-off zone, a turning zone around the source and waiting points.
class TestLayer : public GameplayLayerBehavior {
public:
    const char* TypeName() const override { return "TestLayer"; }

    Engine::Handle<ResourcePileExtractorBehavior> source;
    Engine::Handle<EntityStorageExtractorBehavior> target;
    Engine::Vector3 turningCenter{0.0f};
    Engine::Vector3 turningSize{6.0f, 2.0f, 6.0f};
    std::optional<Engine::Vector3> turningPoint;  // every turning point, instead of a random one
    Engine::Handle<EntityStorageExtractorBehavior> spareTarget;  // offered when the target is off or full
    bool hideTargets = false;  // the layer offers no target although one can take items
    int requirementLimit = -1;
    int removedFromSource = 0;  // RemoveWorkerFromPileExtractor calls

    void RemoveWorkerFromPileExtractor(WorkerBehavior* worker) override;
    bool IsInsideTurningZone(const Engine::Vector3& position) const override;
    Engine::Vector3 GetRandomTurningPoint() const override;
    EntityStorageExtractorBehavior* GetBestTargetExtractor(WorkerBehavior*) override;
    bool HasAvailableExtractor(WorkerBehavior*) override {
        EntityStorageExtractorBehavior* t = target.get();
        return t && t->IsAvailableAndNotFull();
    }
    int GetTargetRequirementLimit(WorkerBehavior*) override { return requirementLimit; }
    ResourcePileExtractorBehavior* GetSourcePileExtractor(WorkerBehavior*) override { return source.get(); }
    UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const override { return nullptr; }
    int GetTheMostExpenciveUpgradePrice() const override { return 0; }
};

// A headless world with a quay of navigation mesh, the item pools, the worker pools of the real
// worker templates, a crew upgrade in the registry, the camera rig and a test layer.
class WorkersTest : public ResourcesTest {
protected:
    static constexpr int kPlayerLayer = 8;
    static constexpr int kWorkerLayer = 9;
    static constexpr UpgradeType kCrewUpgrade = UpgradeType::PierWorkers_L1_D1_N1;

    WorkersTest();
    ~WorkersTest() override;

    // The crew upgrade: one stage per list of kinds (names as data writes them).
    void StartCrewUpgrade(const std::vector<std::string>& stages, int level = 0);
    PierWorkersUpdate* CrewUpgrade() const;
    // A crew manager on an object of its own with `seats` seats and `starts` start points.
    WorkersManager* MakeManager(int seats = 3, int starts = 3);
    // A source pile of `count` items of the kind at `at`, with its pick-up zone; a target
    // storage of `capacity` places at `targetAt` with its drop-off zone.
    void MakeSource(int count, Engine::Vector3 at = {-8, 0, 0}, ResourceType type = ResourceType::Fish_1);
    EntityStorageExtractorBehavior* MakeTarget(int capacity, Engine::Vector3 at = {8, 0, 0});
    void AddWaitingPoint(Engine::Vector3 at);
    // A 2 x 2 x 2 m trigger zone for every kind of carrier.
    template <class Z>
    Z* MakeZone(const std::string& name, Engine::Vector3 at) {
        Engine::GameObject* go = Create(name);
        go->SetActive(false);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2, 2});
        Z* zone = go->AddComponent<Z>();
        zone->supportedEntities = static_cast<EntityType>(15);
        go->SetActive(true);
        return zone;
    }
    // A worker from the pool, set up for the layer, walking from `at` (tree started).
    SimpleWorkerBehavior* HireWorker(Engine::Vector3 at, bool walk = true);
    // A tree running only the named task on the worker (its own tree is stopped).
    Engine::BehaviorTree* RunTask(WorkerBehavior& worker, const std::string& task);
    void MakePlayer(Engine::Vector3 at);

    // One step long enough for a fixed step, so trigger contacts are found each frame.
    void StepContacts(int frames = 1) { StepFrames(frames, 0.02); }
    int ActiveWorkers() const;

    Engine::Testing::TempFolder temp;
    Engine::NavMeshSurface* surface = nullptr;
    TestLayer* layer = nullptr;
    ResourcePileChaoticBehavior* sourcePile = nullptr;
    ResourcePileChaoticBehavior* targetPile = nullptr;
    Engine::GameObject* player = nullptr;
    int taskTrees = 0;
};

}  // namespace Orvane::Kelporia::Testing
