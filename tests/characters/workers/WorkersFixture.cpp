/*
 * Sets up the world in which crew tests run: walkable ground, a camera rig, object pools and a
 * layer that answers the workers' questions about where to fetch and deliver. The constructor
 * builds all of this in a fixed order, and the destructor resets static state that would outlive
 * the test. The helpers then add what a test needs. MakeSource, MakeTarget and AddWaitingPoint
 * write into the shared layer, and HireWorker hands that same layer to a pooled worker, so a
 * change to the layer reaches workers already hired.
 */
#include "tests/characters/workers/WorkersFixture.h"

#include <algorithm>

#include "characters/player/PlayerBehavior.h"
#include "characters/workers/CharactersWorkersComponents.h"
#include "characters/workers/SharedWorkerBehavior.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraComponents.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "port/level/LevelController.h"
#include "port/level/NavMeshInitialiser.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/UpgradeComponents.h"
#include "port/upgrades/UpgradesController.h"
#include "port/upgrades/UpgradesDatabase.h"
#include "progression/camera/CameraController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceComponents.h"
#include "resources/carried/ResourcesCarriedComponents.h"
#include "resources/zones/ResourcesZonesComponents.h"

namespace Orvane::Kelporia::Testing {

using Engine::Vector3;

void TestLayer::RemoveWorkerFromPileExtractor(WorkerBehavior* worker) {
    ++removedFromSource;
    // The call is counted before the source is looked up, so the count rises even when no source
    // zone is set.
    if (ResourcePileExtractorBehavior* s = source.get()) s->OnWorkerDisabled(worker);
}

EntityStorageExtractorBehavior* TestLayer::GetBestTargetExtractor(WorkerBehavior*) {
    // The flag wins over both the target and the spare. HasAvailableExtractor does not look at it,
    // so a worker can be told there is room and still be given no target.
    if (hideTargets) return nullptr;
    EntityStorageExtractorBehavior* t = target.get();
    if (t && t->gameObject().activeInHierarchy() && !t->IsFull()) return t;
    // Without a spare the target is returned even when it is full or inactive, and the result is
    // null if there is no target at all. Callers must not take a returned zone as one with room.
    return spareTarget ? spareTarget.get() : t;
}

bool TestLayer::IsInsideTurningZone(const Vector3& p) const {
    // Height is ignored and the borders count as inside. A centre at x = -8 with a width of 6
    // accepts x from -11 to -5.
    return std::abs(p.x - turningCenter.x) <= turningSize.x / 2 && std::abs(p.z - turningCenter.z) <= turningSize.z / 2;
}

Vector3 TestLayer::GetRandomTurningPoint() const {
    if (turningPoint) return *turningPoint;
    // The factor 0.8 keeps random points away from the border: with a size of 6 the offset stays
    // within 2.4 of the centre, while IsInsideTurningZone accepts up to 3. A fixed turningPoint is
    // returned as it is, without being held to the zone.
    return turningCenter + Vector3{Engine::Random::Range(-turningSize.x / 2, turningSize.x / 2) * 0.8f, 0,
                                   Engine::Random::Range(-turningSize.z / 2, turningSize.z / 2) * 0.8f};
}

WorkersTest::WorkersTest() {
    // Registration comes ahead of the objects, pool templates and upgrade data that are created
    // later.
    auto& r = Engine::ComponentRegistry::Instance();
    Engine::RegisterNavigationComponents(r);
    Engine::RegisterAnimationComponents(r);
    Engine::RegisterBehaviourComponents(r);
    Engine::RegisterCameraComponents(r);
    RegisterResourcesCarriedComponents(r);
    RegisterResourcesZonesComponents(r);
    RegisterExperienceComponents(r);
    RegisterUpgradeComponents(r);
    RegisterCharactersWorkersComponents(r);
    r.Register<TestLayer>("TestLayer");

    Engine::PhysicsSettings physics;
    physics.SetLayerName(kPlayerLayer, "Player");
    physics.SetLayerName(kWorkerLayer, "Worker");
    world->physics().Configure(physics);

    // Saves and upgrades live in static controllers, so whatever an earlier test left is cleared
    // before Initialise. The speed boost below is set here for the same reason, as the destructor
    // does not restore it.
    SaveController::Reset();
    UpgradesController::Reset();
    SaveController::SetBuildId("test-build");
    SaveController::Initialise(0, false);
    LevelController::SetWorkersSpeedBoost(1.0f);

    // The quay: 40 x 40 m of walkable ground.
    surface = Create("Level")->AddComponent<Engine::NavMeshSurface>();
    // The box is 1 m high and centred at -0.5, which puts its top at y = 0, the height the helpers
    // use for their positions. It must exist before BuildNavMesh, and agents are activated only
    // after the mesh is built.
    Engine::GameObject* ground = Create("Quay", &surface->transform());
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
    EXPECT_TRUE(surface->BuildNavMesh());
    NavMeshInitialiser::Initialise();
    NavMeshInitialiser::ActivateAgents();

    // The camera rig the crew's replacement focuses with.
    Engine::GameObject* rigObject = Create("Main Camera");
    // The rig stays inactive while it is put together, so its components start with the brain and
    // both virtual cameras already in place.
    rigObject->SetActive(false);
    rigObject->AddComponent<Engine::Camera>();
    auto* brain = rigObject->AddComponent<Engine::CameraBrain>();
    brain->customBlends = std::make_shared<Engine::CameraBlendSettings>();
    auto* rig = rigObject->AddComponent<CameraController>();
    rig->cameraBrain = brain;
    for (CameraType type : {CameraType::Main, CameraType::Tutorial}) {
        Engine::GameObject* go = Create(type == CameraType::Main ? "Main Virtual Camera" : "Tutorial Virtual Camera",
                                        &rigObject->transform());
        go->AddComponent<Engine::VirtualCamera>();
        go->AddComponent<Engine::CameraOffset>();
        VirtualCameraCase c;
        c.cameraType = type;
        c.virtualCamera = go->GetComponent<Engine::VirtualCamera>();
        rig->virtualCameras.push_back(c);
    }
    rigObject->SetActive(true);

    Engine::GameObject* pools = Create("Pool Manager");
    pools->AddComponent<PoolManager>()->Initialise();
    for (const char* name : {"Workers", "Trolley", "Trader", "Waiter"}) {
        // The pool named Workers is filled from the template Worker; the other three pools share
        // their template's name.
        const std::string templ = std::string(name) == "Workers" ? "Worker" : name;
        PoolManager::AddPool(PoolSettings(name, ObjectTemplate(templ), 2, true));
    }

    Engine::GameObject* layerObject = Create("Test Pier");
    layer = layerObject->AddComponent<TestLayer>();
    layer->SetDockNumber(1);
}

WorkersTest::~WorkersTest() {
    UpgradesController::Reset();
    SaveController::Reset();
    NavMeshInitialiser::Initialise();
}

// Each entry of stages is pasted unchanged between the brackets of a JSON list, so it must hold
// quoted names separated by commas. Prices follow the index: three stages cost 0, 100 and 200,
// which makes the first one free.
void WorkersTest::StartCrewUpgrade(const std::vector<std::string>& stages, int level) {
    std::string json = R"({"type": "PierWorkersUpdate", "fields": {"upgradeType": "PierWorkers_L1_D1_N1", "upgrades": [)";
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (i) json += ",";
        json += R"({"price": )" + std::to_string(100 * i) + R"(, "workers": [)" + stages[i] + R"(], "upgradeTextOffset": [0, 2.5, 0]})";
    }
    json += "]}}";
    // The text is added as a source under the name that Load asks for below, so this has to come
    // first.
    Engine::AssetDatabase::Of(*world).AddSource(Engine::AssetKind::Data, "Test Crew", json);
    auto database = std::make_shared<UpgradesDatabase>();
    database->upgrades.push_back(Engine::Assets::Load<BaseUpgrade>("Test Crew"));
    auto* controller = Create("Upgrades")->AddComponent<UpgradesController>();
    controller->upgradesDatabase = database;
    controller->Initialise();
    // If the registry does not hold the upgrade, the level is dropped without a failure here.
    if (PierWorkersUpdate* upgrade = CrewUpgrade()) upgrade->SetUpgradeLevel(level);
}

PierWorkersUpdate* WorkersTest::CrewUpgrade() const { return UpgradesController::GetUpgrade<PierWorkersUpdate>(kCrewUpgrade); }

WorkersManager* WorkersTest::MakeManager(int seats, int starts) {
    Engine::GameObject* go = Create("Crew", &layer->transform());
    // The manager is activated only after both point lists are filled, so it does not start with
    // empty ones.
    go->SetActive(false);
    auto* manager = go->AddComponent<WorkersManager>();
    manager->upgradeType = kCrewUpgrade;
    for (int i = 0; i < seats; ++i) {
        Engine::GameObject* seat = Create("Seat " + std::to_string(i), &go->transform());
        // Seats run along x in steps of 2 m: three of them stand at -4, -2 and 0. Seat 12 would
        // lie at x = 20, the edge of the quay.
        seat->transform().SetPosition({-4.0f + 2.0f * static_cast<float>(i), 0, 10});
        manager->workerSpawnerPoints.push_back(&seat->transform());
    }
    for (int i = 0; i < starts; ++i) {
        Engine::GameObject* start = Create("Start " + std::to_string(i), &go->transform());
        start->transform().SetPosition({-4.0f + 2.0f * static_cast<float>(i), 0, 5});
        manager->activeWorkersSpawnPoints.push_back(&start->transform());
    }
    go->SetActive(true);
    return manager;
}

void WorkersTest::MakeSource(int count, Vector3 at, ResourceType type) {
    // An empty source still gets a pile with one place, since the capacity is at least 1.
    sourcePile = MakeStack(std::max(count, 1), 0.3f, at, 20.0f);
    sourcePile->requiredResource = type;
    sourcePile->StoreInstant(Items(type, count));
    auto* zone = MakeZone<ResourcePileExtractorBehavior>("Source Zone", at);
    // MakeZone returns a zone that is already active, so its storage is attached after activation.
    zone->sourceStorage = sourcePile;
    layer->source = zone;
    // The turning zone lies 4 m further along z. With the default depth of 6 it begins 1 m from
    // the source, where the 2 m pick-up box ends.
    layer->turningCenter = at + Vector3{0, 0, 4};
}

EntityStorageExtractorBehavior* WorkersTest::MakeTarget(int capacity, Vector3 at) {
    // The pile stands 2 m behind the zone's centre, outside the trigger box, which reaches 1 m.
    targetPile = MakeStack(capacity, 0.3f, at + Vector3{0, 0, 2}, 20.0f);
    auto* zone = MakeZone<EntityStorageExtractorBehavior>("Target Zone", at);
    zone->SetDestinationStorage(targetPile);
    layer->target = zone;
    return zone;
}

void WorkersTest::AddWaitingPoint(Vector3 at) {
    Engine::GameObject* go = Create("Waiting Point", &layer->transform());
    go->transform().SetPosition(at);
    GameplayLayerBehavior::WorkerWaitingPointData point;
    point.point = &go->transform();
    layer->workersWaitingPoints.push_back(point);
}

// Returns null after a failed expectation when the pool, a free object or the behaviour is
// lacking, so the test goes on running and the caller has to check the result. Spawn comes last,
// once the resource and the layer are set.
SimpleWorkerBehavior* WorkersTest::HireWorker(Vector3 at, bool walk) {
    std::shared_ptr<Pool> pool = PoolManager::GetPoolByName("Workers");
    Engine::GameObject* go = pool ? pool->GetPooledObject(true) : nullptr;
    auto* worker = go ? go->GetComponent<SimpleWorkerBehavior>() : nullptr;
    EXPECT_TRUE(worker);
    if (!worker) return nullptr;
    worker->SetInResource(ResourceType::Fish_1);
    worker->Init(layer, ResourceType::None);
    worker->Spawn(at, walk);
    return worker;
}

Engine::BehaviorTree* WorkersTest::RunTask(WorkerBehavior& worker, const std::string& task) {
    if (Engine::BehaviorTree* own = worker.Tree()) own->DisableBehavior();
    // The counter gives each tree its own asset name, starting with Task Tree 0, so a second call
    // does not reuse the first call's source.
    const std::string name = "Task Tree " + std::to_string(taskTrees++);
    Engine::AssetDatabase::Of(*world).AddSource(
        Engine::AssetKind::Data, name,
        R"({"type": "BehaviorTreeAsset", "fields": {"variables": [{"name": "workerBehavior", "type": "SharedWorkerBehavior"}],
            "root": {"type": ")" + task + R"("}}})");
    Engine::GameObject* go = Create(name);
    go->SetActive(false);
    auto* tree = go->AddComponent<Engine::BehaviorTree>();
    tree->tree = Engine::Assets::Load<Engine::BehaviorTreeAsset>(name);
    go->SetActive(true);
    // The worker variable is still unset while this call runs; it is filled in just afterwards.
    tree->EnableBehavior();
    // The tree stands apart from the worker: its variable is set by hand.
    if (auto* v = tree->GetVariable<SharedWorkerBehavior>("workerBehavior")) v->SetValue(&worker);
    return tree;
}

void WorkersTest::MakePlayer(Vector3 at) {
    player = Create("Player");
    player->transform().SetPosition(at);
    player->AddComponent<PlayerBehavior>();
}

int WorkersTest::ActiveWorkers() const {
    std::shared_ptr<Pool> pool = PoolManager::GetPoolByName("Workers");
    int n = 0;
    // Workers are counted by their own active flag, so one under an inactive parent still counts.
    // The pool made in the constructor must exist.
    for (const auto& copy : pool->PooledObjects())
        if (copy && copy->activeSelf()) ++n;
    return n;
}

}  // namespace Orvane::Kelporia::Testing
