/*
 * Drives a level from its number to a playable state and answers static queries about it.
 * LoadingRoutine does the work across frames: it picks the level data, loads the scene, waits
 * until the scene's LevelBehaviour has registered itself, initialises it, builds the mesh, and
 * only then wakes agents, boosts, tutorials and purchase zones. The static members hold the
 * current controller and level, so other code can ask without a reference; the queries that go
 * through the level cope with none being loaded. Awake must run before Initialise, since
 * LevelNumber reads the save through `instance_`.
 */
#include "port/level/LevelController.h"

#include <cmath>
#include <limits>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneManager.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolSettings.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "port/level/GlobalLevelSave.h"
#include "port/level/LevelBehaviour.h"
#include "port/level/LevelDatabase.h"
#include "port/level/NavMeshInitialiser.h"
#include "port/level/SeaportBehavior.h"
#include "port/progression/UpgradesProgression.h"
#include "port/zones/DistanceToggle.h"
#include "progression/offers/RewardedVideoPurchaseZoneBehaviour.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreController.h"
#include "progression/ui/UIGame.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia {

void LevelController::Awake() {
    rvObjectsEnabled = true;
    instance_ = this;
    workersSpeedBoost = 1.0f;
    // The pool is static and may be left from an earlier controller, so it is dropped before the
    // template decides whether a new one is made. Without a template it stays null, which
    // CreatePremiumPurchaseZone reports.
    premiumPurchaseZonePool.reset();
    if (premiumPurchaseZone)
        premiumPurchaseZonePool = std::make_shared<Pool>(PoolSettings(premiumPurchaseZone.name(), premiumPurchaseZone, 0, true));
    if (premiumPurchaseZonePool) premiumPurchaseZonePool->Initialize();
}

void LevelController::Start() {
    // Together with OnDisable the flag keeps at most one subscription, so one product selection
    // applies its boosts once.
    if (subscribed_) return;
    subscribed_ = true;
    productSelected_ = StoreController::OnProductSelected().Add(this, [this](StoreProduct& product) { BoostsControll(&product); });
}

void LevelController::OnDisable() {
    if (!subscribed_) return;
    StoreController::OnProductSelected().Remove(productSelected_);
    subscribed_ = false;
}

void LevelController::Initialise() {
    // Must come before LevelNumber(), which reads this record through `instance_` and answers 1
    // while there is none.
    levelSave = SaveController::GetSaveObject<GlobalLevelSave>(SAVE_UNIQUE_IDENTIFIER);
    StartLoadingProcess(LevelNumber(), false);
}

void LevelController::LoadLevel(int levelNumber, bool fadePanel) { StartLoadingProcess(levelNumber, fadePanel); }

void LevelController::StartLoadingProcess(int levelNumber, bool) { StartCoroutine(LoadingRoutine(levelNumber)); }

Engine::Routine LevelController::LoadingRoutine(int levelNumber) {
    if (!levelDatabase || levelDatabase->Levels().empty()) {
        Engine::Debug::LogError("[Level]: The level database is empty; no level can be loaded");
        co_return;
    }
    const LevelData* levelData = levelDatabase->GetLevelOrFirst(levelNumber);
    // The database may have fallen back to its first entry. If 7 is asked for and the list holds
    // only 1 and 2, level 1 is loaded, and the rest of the routine has to use that id.
    levelNumber = levelData->levelID;
    UpgradesProgression::ClearList();
    // The old root has to be forgotten here, or the wait for the new one further down would end at
    // once with the previous level.
    if (isLevelLoaded) loadedLevelBehaviour = nullptr;
    UpgradesProgression::Initialise(levelData->upgradesProgressionDatabase);
    // Emptied before the scene loads, so agents that register while it starts up wait for the new
    // mesh instead of being woken at once.
    NavMeshInitialiser::Initialise();

    auto operation = gameObject().world().scenes().LoadSceneAsync(levelData->levelSceneName, Engine::LoadSceneMode::Additive);
    while (!operation->isDone()) co_await Engine::WaitForNextFrame();
    if (operation->failed()) {
        Engine::Debug::LogError("[Level]: Level scene '{}' could not be loaded: {}", levelData->levelSceneName,
                                operation->error());
        co_return;
    }
    // The root registers when it is first started; a scene without one would be waited for in vain.
    bool hasRoot = false;
    for (Engine::GameObject* root : gameObject().world().scenes().GetRootGameObjects(operation->scene()))
        if (root->GetComponentInChildren<LevelBehaviour>(true)) hasRoot = true;
    if (!hasRoot) {
        Engine::Debug::LogError("[Level]: Level scene '{}' has no LevelBehaviour", levelData->levelSceneName);
        co_return;
    }
    while (!loadedLevelBehaviour) co_await Engine::WaitForNextFrame();

    if (PlayerBehavior* p = player.get()) DistanceToggle::Initialise(&p->transform());

    loadedLevelBehaviour->Initialise(player.get(), levelNumber, levelData);

    if (Engine::NavMeshSurface* surface = Surface()) {
        // The flag lives on the heap and is owned by both the routine and the callback, so a
        // callback that arrives after the routine is gone still writes to live memory.
        auto built = std::make_shared<bool>(false);
        surface->UpdateNavMesh([built] { *built = true; });
        while (!*built) co_await Engine::WaitForNextFrame();
    } else {
        Engine::Debug::LogError("[Level]: Level '{}' has no navigation surface", levelData->levelSceneName);
    }
    NavMeshInitialiser::ActivateAgents();
    // Has to follow the wait for the root, because BoostsControll returns without effect while no
    // level is registered.
    BoostsControll(StoreController::GetSelectedProduct(StoreProductType::PlayerSkin));
    if (LevelBehaviour* level = loadedLevelBehaviour.get()) {
        level->OnNavMeshInitialised();
        level->ActivateTutorials();
    }
    if (auto* game = dynamic_cast<UIGame*>(UIController::GamePage())) game->OnLevelLoaded();
    UpgradesProgression::PreparePurchaseZones();
    UpgradesProgression::ActivateZones();
    UpgradesProgression::PreviewNextZone();
    // Set before the event, so listeners already see IsLevelLoaded() as true.
    isLevelLoaded = true;
    onLevelLoaded_.Invoke();
}

void LevelController::ClearLevel() {
    if (!isLevelLoaded) return;
    if (SeaportBehavior* seaport = Seaport()) seaport->Clear();
}

void LevelController::BoostsControll(StoreProduct* product) {
    if (!loadedLevelBehaviour) return;
    // Anything but a player skin grants nothing: every boost goes back to neutral.
    auto* skin = dynamic_cast<PlayerSkinProduct*>(product);
    const BoostType type = skin ? skin->boostType : BoostType::None;
    const float value = skin ? skin->boostValue : 0.0f;
    // A skin carries one boost type, so the other three are reset in the same pass. Multipliers
    // rest at 1, the stack boost at 0: an IncomeBoost of 2 gives speed 1, workers 1, income 2 and
    // stack 0.
    PlayerBehavior::SetSpeedBoost(type == BoostType::SpeedBoost ? value : 1.0f);
    workersSpeedBoost = type == BoostType::WorkersSpeed ? value : 1.0f;
    if (SeaportBehavior* seaport = Seaport()) seaport->ApplyWorkersSpeedBoost(workersSpeedBoost);
    MoneyStackBehaviour::SetBoostIncomeMultiplier(type == BoostType::IncomeBoost ? value : 1.0f);
    PlayerBehavior::SetStackBoost(type == BoostType::StackSizeBoost ? value : 0.0f);
}

void LevelController::TestRV() {
    const int highest = UpgradesProgression::HighestAvailableUpgradePrice();
    // Takes 10 to 20 percent of an offer, rounded to steps of 50: an offer of 1500 with a factor
    // of 0.12 is 180, or 3.6 steps, which becomes 4 steps and so 200.
    const float fish = std::nearbyint(Engine::Random::Range(0.1f, 0.2f) * static_cast<float>(GetRVMoneyAmount()) / 50.0f) * 50.0f;
    Engine::Debug::Log("Highest: {}  RV: {}  Fish: {}", highest, GetRVMoneyAmount(), fish);
}

void LevelController::OnLevelBehaviourCreated(LevelBehaviour* levelBehaviour) { loadedLevelBehaviour = levelBehaviour; }

int LevelController::LevelNumber() {
    LevelController* controller = instance_.get();
    return controller && controller->levelSave ? controller->levelSave->currentLevelNumber : 1;
}

LevelBehaviour* LevelController::LoadedLevelBehaviour() { return loadedLevelBehaviour.get(); }

Engine::NavMeshSurface* LevelController::Surface() {
    LevelBehaviour* level = loadedLevelBehaviour.get();
    return level ? level->Surface() : nullptr;
}

SeaportBehavior* LevelController::Seaport() {
    LevelBehaviour* level = loadedLevelBehaviour.get();
    return level ? level->Seaport() : nullptr;
}

bool LevelController::CanShowRVs() { return SaveController::GameTime() >= RV_GAME_TIME; }

// Without a surface the callback is dropped, not run, so a caller must not count on it for work
// that has to happen in any case.
void LevelController::UpdateNavmesh(std::function<void()> callback) {
    Engine::NavMeshSurface* surface = Surface();
    if (!surface) {
        Engine::Debug::LogError("[Level]: No level is loaded; the navigation mesh cannot be rebuilt");
        return;
    }
    surface->UpdateNavMesh(std::move(callback));
}

int LevelController::GetRVMoneyAmount() {
    return RVMoneyAmountFor(static_cast<float>(UpgradesProgression::HighestAvailableUpgradePrice()),
                            Engine::Random::Range(1.3f, 1.7f));
}

int LevelController::RVMoneyAmountFor(float highestPrice, float r) {
    // Rounding counts steps of 50, so the result is a multiple of 50. A price of 1000 with r 1.5
    // is 30 steps, or 1500; a price of 50 with r 1.5 is 1.5 steps, which goes to 2, or 100.
    const float rounded = std::nearbyint(r * highestPrice / 50.0f);  // halves to even
    if (!std::isfinite(rounded)) return 0;
    const float limit = static_cast<float>(std::numeric_limits<int>::max() / 50);
    // Converting a float outside the int range is undefined, so the step count is checked before
    // the cast. Beyond 42949672 steps the result is held at 2147483600, or its negative, the
    // largest multiples of 50 that fit.
    if (std::fabs(rounded) >= limit) return rounded > 0 ? std::numeric_limits<int>::max() / 50 * 50 : std::numeric_limits<int>::min() / 50 * 50;
    return static_cast<int>(rounded) * 50;
}

Engine::Vector3 LevelController::GetClosestHoverboardPoint() {
    SeaportBehavior* seaport = Seaport();
    return seaport ? seaport->GetClosestHoverboardPoint() : Engine::Vector3{0.0f};
}

RewardedVideoPurchaseZoneBehaviour* LevelController::CreatePremiumPurchaseZone() {
    if (!premiumPurchaseZonePool) {
        Engine::Debug::LogError("[Level]: No premium purchase zone template is set");
        return nullptr;
    }
    Engine::GameObject* object = premiumPurchaseZonePool->GetPooledObject(false);
    if (!object) return nullptr;
    auto* zone = object->GetComponent<RewardedVideoPurchaseZoneBehaviour>();
    if (!zone) Engine::Debug::LogError("[Level]: Premium purchase zone '{}' has no zone component", object->name());
    return zone;
}

void LevelController::Reset() {
    instance_ = nullptr;
    isLevelLoaded = false;
    loadedLevelBehaviour = nullptr;
    workersSpeedBoost = 1.0f;
    rvObjectsEnabled = true;
    premiumPurchaseZonePool.reset();
    NavMeshInitialiser::Initialise();
}

void LevelController::Reflect(Engine::TypeBuilder<LevelController>& t) {
    t.Field("levelDatabase", &LevelController::levelDatabase)
        .Field("player", &LevelController::player)
        .Field("premiumPurchaseZone", &LevelController::premiumPurchaseZone);
}

}  // namespace Orvane::Kelporia
