#pragma once
#include <map>
#include <memory>
#include <vector>

#include "characters/workers/WorkerState.h"
#include "characters/workers/WorkerType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "port/upgrades/UpgradeType.h"
#include "resources/items/ResourceType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia {

class BaseUpgrade;
class GameplayLayerBehavior;
class PierWorkersUpdate;
struct PierWorkersCase;
class WorkerBehavior;

// The crew of one working area (a pier, the market place, the food place). The area's crew
// upgrade lists the crew of each stage as worker kinds; the manager takes them from the pools,
// seats the idle candidates and, when a stage is bought, promotes seated candidates in place or
// replaces the working crew behind a short camera focus. It passes the coffee effect, the
// skin's speed boost and resource changes on to every worker.
class WorkersManager : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "WorkersManager"; }

    Kelporia::UpgradeType upgradeType = Kelporia::UpgradeType::None;  // the area's crew upgrade
    std::vector<Engine::Handle<Engine::Transform>> workerSpawnerPoints;      // one seat per crew slot
    std::vector<Engine::Handle<Engine::Transform>> activeWorkersSpawnPoints;  // starts of working slots, in order

    // Raised after every crew change by an upgrade.
    Engine::Event<> OnWorkersUpgradedCallback;

    void SetUpgrade(Kelporia::UpgradeType type) { upgradeType = type; }
    // Spawns the current stage's crew for the layer and follows the upgrade's purchases.
    void Init(GameplayLayerBehavior* layer);
    void StartCoffeeEffect();
    void CompleteCoffeeEffect();
    void ApplySpeedBoost(float boostValue);
    // The crew's carried kind; every worker not carrying fillets refills its stack with it.
    void UpdateResource(ResourceType type);
    void SetWorkersRequiredProduct(ResourceType type);
    // Crew members at work (seated candidates do not count).
    int GetWorkersAmount() const;
    // The first seated candidate shows its model, growing in.
    void OnWorkerUpgradeActivated();
    // Every seated candidate hides its model.
    void OnWorkerUpgradeDisabled();
    // Every worker back to its pool, then every object of the crew's pools.
    void Clear();
    void StopWorkers();
    void StartWorkers();
    void PlayWaveAnimation();
    void PlayWorkersSpawnAnimation();
    void DisableWorkers();

    GameplayLayerBehavior* GameplayLayer() const { return gameplayLayer_.get(); }
    // Null before Init, or when the registry has no crew upgrade of upgradeType.
    PierWorkersUpdate* WorkersUpgrade() const;
    ResourceType InResource() const { return inResource_; }
    float SpeedBoostValue() const { return speedBoostValue_; }
    bool IsCoffeeEffectActive() const { return isCoffeeEffectActive_; }
    // The crew in slot order (entries read null once a worker is destroyed).
    const std::vector<Engine::Handle<WorkerBehavior>>& Workers() const { return workers_; }
    // The pool a slot of that kind takes its worker from; null when the scene has none.
    std::shared_ptr<Pool> PoolFor(WorkerType type) const;
    // The pool name of a kind of slot.
    static const char* PoolName(WorkerType type);

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<WorkersManager>& t);

private:
    struct Snapshot {
        Engine::Vector3 position{0.0f};
        Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        int pileCount = 0;
    };

    void FindPools();
    // A worker of the kind from its pool, set up for the layer; null (reported) without a pool.
    WorkerBehavior* TakeWorker(WorkerType type, const PierWorkersCase& stage);
    void SeatCandidate(WorkerBehavior& worker, std::size_t slot);
    void Subscribe(bool promotion);
    void Unsubscribe();
    void OnPromotionUpgrade();
    void OnReplacementUpgrade();
    void ExchangeCrew();
    void FinishUpgrade();
    void ShowUpgradeText(WorkerBehavior& worker, const PierWorkersCase& stage);
    void ReturnToContainer(WorkerBehavior& worker);
    std::vector<WorkerBehavior*> LiveWorkers() const;

    std::map<WorkerType, std::shared_ptr<Pool>> workerPools_;
    std::vector<Engine::Handle<WorkerBehavior>> workers_;
    Engine::Handle<GameplayLayerBehavior> gameplayLayer_;
    std::weak_ptr<BaseUpgrade> workersUpgrade_;  // owned by the upgrades registry
    Engine::Connection upgradeConnection_;
    float speedBoostValue_ = 1.0f;
    ResourceType inResource_ = ResourceType::None;
    bool isCoffeeEffectActive_ = false;  // follows the layer's coffee point through its two events
};

}  // namespace Orvane::Kelporia
