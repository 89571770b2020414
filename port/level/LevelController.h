#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "framework/pool/ObjectTemplate.h"

namespace Engine {
class NavMeshSurface;
}

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia {

class GlobalLevelSave;
class LevelBehaviour;
class LevelDatabase;
class PlayerBehavior;
class RewardedVideoPurchaseZoneBehaviour;
class SeaportBehavior;
class StoreProduct;
struct LevelData;

// Loads the current level scene additively, initialises its seaport, builds its navigation
// mesh, wakes the agents that waited for it and applies the selected skin's boosts.
class LevelController final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "LevelController"; }
    static constexpr const char* SAVE_UNIQUE_IDENTIFIER = "level";
    static constexpr float RV_GAME_TIME = 120.0f;  // seconds of total game time before rewarded offers

    std::shared_ptr<LevelDatabase> levelDatabase;
    Engine::Handle<PlayerBehavior> player;
    ObjectTemplate premiumPurchaseZone;
    std::shared_ptr<GlobalLevelSave> levelSave;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Takes the record "level" and starts loading its level; the load's first step runs inside.
    void Initialise();
    void LoadLevel(int levelNumber, bool fadePanel);
    void StartLoadingProcess(int levelNumber, bool fadePanel);
    void ClearLevel();
    void BoostsControll(StoreProduct* product);
    void TestRV();

    static LevelController* instance() { return instance_.get(); }
    static bool IsLevelLoaded() { return isLevelLoaded; }
    static void OnLevelBehaviourCreated(LevelBehaviour* levelBehaviour);
    static int LevelNumber();
    static LevelBehaviour* LoadedLevelBehaviour();
    static Engine::NavMeshSurface* Surface();
    static SeaportBehavior* Seaport();
    static bool CanShowRVs();
    static float WorkersSpeedBoost() { return workersSpeedBoost; }
    static void SetWorkersSpeedBoost(float value) { workersSpeedBoost = value; }
    static bool RVObjectsEnabled() { return rvObjectsEnabled; }
    static void SetRVObjectsEnabled(bool value) { rvObjectsEnabled = value; }
    static const std::shared_ptr<Pool>& PremiumPurchaseZonePool() { return premiumPurchaseZonePool; }

    // Rebuilds the loaded level's mesh; `callback` runs after a build that began after this call.
    static void UpdateNavmesh(std::function<void()> callback = {});
    static int GetRVMoneyAmount();
    // The offer for a given highest upgrade price: r in [1.3, 1.7] times the price, in steps of 50.
    static int RVMoneyAmountFor(float highestPrice, float r);
    static Engine::Vector3 GetClosestHoverboardPoint();
    // The zone of a free premium purchase zone from its pool, not activated (null without a
    // template, or when the template carries no zone).
    static RewardedVideoPurchaseZoneBehaviour* CreatePremiumPurchaseZone();

    // Raised when the load routine has finished (tests, tools).
    static Engine::Event<>& OnLevelLoaded() { return onLevelLoaded_; }
    // Forgets the static state, as a new process would start.
    static void Reset();

    static void Reflect(Engine::TypeBuilder<LevelController>& t);

private:
    friend class LevelBehaviour;
    Engine::Routine LoadingRoutine(int levelNumber);

    Engine::Connection productSelected_{};
    bool subscribed_ = false;

    static inline Engine::Handle<LevelController> instance_;
    static inline bool isLevelLoaded = false;
    static inline Engine::Handle<LevelBehaviour> loadedLevelBehaviour;
    static inline float workersSpeedBoost = 1.0f;
    static inline bool rvObjectsEnabled = true;
    static inline std::shared_ptr<Pool> premiumPurchaseZonePool;
    static inline Engine::Event<> onLevelLoaded_;
};

}  // namespace Orvane::Kelporia
