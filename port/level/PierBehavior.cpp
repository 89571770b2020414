/*
 * Runs one dock from closed to open, with its ship, crew, fish kind and coffee point. Init
 * resolves the two upgrades and hands over to SimpleInit, which brings the dock up at once or
 * leaves it closed; SimpleOpen is the animated way to open it later and ends in CompleteOpening.
 * Ship and crew both work with the fish in `baseResource`, so a change of kind goes through
 * OnResourceUpdate, which tells them and the player together. The crew starts in
 * EnableNavMeshComponents, after the mesh is built. Delayed callbacks hold handles, since the pier
 * or its parts may be gone when they run.
 */
#include "port/level/PierBehavior.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <stdexcept>

#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/level/PierData.h"
#include "port/level/PierVisualsTier.h"
#include "port/level/SeaportBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/ShipUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/offers/CoffeePointBehavior.h"
#include "resources/items/ResourceData.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia {

namespace {
constexpr const char* kShipPool = "Ship";
constexpr float kSignShrinkTime = 0.5f;     // seconds
constexpr float kShipRebuildDelay = 0.5f;   // seconds from a replaced ship to the rebuild
constexpr float kCrewPopTime = 0.3f;        // seconds of each half of the crew's shrink and regrowth
constexpr int kFallbackUpgradePrice = 50;   // offered when nothing further is for sale

// A missing upgrade, a last stage and a premium next stage all give 0, which
// GetTheMostExpenciveUpgradePrice treats as nothing to buy.
int NextPrice(BaseUpgrade* upgrade) {
    if (!upgrade) return 0;
    const BaseUpgradeStage* next = upgrade->NextStage();
    return next && !next->isPremium ? next->price : 0;
}
}  // namespace

void PierBehavior::Awake() {
    // The pool may not exist yet at this point; SpawnShip looks for it again.
    if (PoolManager::PoolExists(kShipPool)) shipPool = PoolManager::GetPoolByName(kShipPool);
    coffeePoint = coffeePointBehavior;
    // The point shows only once it is initialised with its pier.
    if (CoffeePointBehavior* point = coffeePointBehavior.get()) point->gameObject().SetActive(false);
}

// An unset marker falls back to the pier's own position, here and in the two getters that follow,
// so callers get a usable point either way.
Engine::Vector3 PierBehavior::LockedZonePosition() const {
    return lockedIndicatorPoint ? lockedIndicatorPoint->position() : transform().position();
}

Engine::Vector3 PierBehavior::ShipSpawnPosition() const {
    return shipSpawnPosition ? shipSpawnPosition->position() : transform().position();
}

Engine::Vector3 PierBehavior::ShipDockPosition() const {
    return shipDockPositon ? shipDockPositon->position() : transform().position();
}

int PierBehavior::WorkersAmount() const {
    const WorkersManager* crew = workerManager.get();
    return crew ? crew->GetWorkersAmount() : 0;
}

ResourceType PierBehavior::BaseResourceType() const { return baseResource ? baseResource->type : ResourceType::None; }

// ---- initialisation ----

void PierBehavior::Init(const PierData* data, bool isOpened) {
    pierData = data;
    InitMoneyData();
    InitUpgrades();
    // InitUpgrades leaves both pointers set or both null, so this test also covers the case where
    // just one of them was found.
    if (!shipUpgrade || !workersUpgrade) {
        // Without its upgrades the dock has no ship to build and no crew to hire.
        isActive = false;
        InitClosed(false);
        return;
    }
    const ShipStage* stage = shipUpgrade->GetPrevUpgradeStage();
    // Without a stage the fish stays null and BaseResourceType() reports None, which is then what
    // the crew receives.
    baseResource = stage ? ResourceManager::GetResourceData(stage->basicResource) : nullptr;
    WorkersManager* crew = workerManager.get();
    if (UpgradePurchaseZoneBehavior* zone = workersUpgradePoint.get()) {
        if (crew) {
            Engine::Handle<WorkersManager> crewHandle(crew);
            // Both handlers are attached before the zone is initialised, so an event raised during
            // Initialise already reaches the crew. They capture a handle because the crew may be
            // destroyed while the zone still has the subscription.
            zone->OnActivated.Add(this, [crewHandle] {
                if (WorkersManager* c = crewHandle.get()) c->OnWorkerUpgradeActivated();
            });
            zone->OnDisabled.Add(this, [crewHandle] {
                if (WorkersManager* c = crewHandle.get()) c->OnWorkerUpgradeDisabled();
            });
        }
        zone->Initialise(workersUpgradeType);
    }
    if (crew) crew->UpdateResource(BaseResourceType());
    if (MultiUpgradePurchaseZoneBehavior* zone = shipUpgradePoint.get()) zone->Initialise(shipUpgradeType);
    // Comes last because opening spawns the ship, which needs the upgrade and the fish kind set
    // above.
    SimpleInit(isOpened);
}

void PierBehavior::InitUpgrades() {
    workersUpgrade = nullptr;
    shipUpgrade = nullptr;
    // A failed name lookup throws; it is caught here so that one badly configured dock stays
    // closed while the level goes on loading.
    try {
        workersUpgradeType = SeaportBehavior::GetUpgradeByName("PierWorkers", LevelController::LevelNumber(), dockNumber, 1);
        shipUpgradeType = SeaportBehavior::GetUpgradeByName("Boat", LevelController::LevelNumber(), dockNumber, 1);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[Pier]: '{}' stays closed: {}", gameObject().name(), e.what());
        return;
    }
    workersUpgrade = UpgradesController::GetUpgrade<PierWorkersUpdate>(workersUpgradeType);
    shipUpgrade = UpgradesController::GetUpgrade<ShipUpgrade>(shipUpgradeType);
    if (!workersUpgrade || !shipUpgrade) {
        Engine::Debug::LogError("[Pier]: '{}' stays closed: the registry lacks its crew upgrade {} or its boat upgrade {}",
                                gameObject().name(), UpgradeTypeName(workersUpgradeType),
                                UpgradeTypeName(shipUpgradeType));
        // Both are cleared even if one was found, so later code never sees a dock with half its
        // upgrades.
        workersUpgrade = nullptr;
        shipUpgrade = nullptr;
        return;
    }
    if (WorkersManager* crew = workerManager.get()) crew->SetUpgrade(workersUpgradeType);
    // Init may run again on the same pier. Without the removal one purchase would then call
    // OnShipUpgraded twice.
    if (shipUpgraded) shipUpgrade->OnUpgraded.Remove(shipUpgraded);
    shipUpgraded = shipUpgrade->OnUpgraded.Add(this, [this] { OnShipUpgraded(); });
}

// Sets the dock's state directly, with no gate animation, sign tween or mesh rebuild;
// CompleteOpening is the counterpart for a dock that opens during play.
void PierBehavior::SimpleInit(bool isAvailable) {
    isActive = isAvailable;
    if (!isAvailable) {
        InitClosed(false);
        return;
    }
    SpawnShip();
    if (PierVisualsTier* visuals = pierVisuals.get()) {
        Engine::Vector3 position = visuals->transform().position();
        // Only the height changes: the visuals are put at world height 0 and keep their x and z.
        position.y = 0.0f;
        visuals->transform().SetPosition(position);
    }
    for (const auto& collider : navigationColliders)
        if (collider) collider->SetEnabled(true);
    if (Engine::Transform* sign = closedSign.get()) sign->gameObject().SetActive(false);
    InitCoffePointInternal();
}

// `tutor` decides whether the navigation colliders stay on while the dock is closed; both calls in
// SimpleInit and Init pass false.
void PierBehavior::InitClosed(bool tutor) {
    if (WorkersManager* crew = workerManager.get()) crew->gameObject().SetActive(false);
    if (Engine::GameObject* barriers = barriersObject.get()) barriers->SetActive(true);
    for (const auto& collider : navigationColliders)
        if (collider) collider->SetEnabled(tutor);
}

void PierBehavior::SimpleOpen() {
    if (Engine::SimpleAnimation* gate = gateAnimation.get()) gate->Play();
    // The pier can be destroyed during the delay, so the callback goes through a handle. Until it
    // runs, `isActive` keeps its old value and there is no new ship.
    Engine::Handle<PierBehavior> self(this);
    Tween::DelayedCall(OPEN_DELAY, [self] {
        if (PierBehavior* pier = self.get()) pier->CompleteOpening();
    });
}

void PierBehavior::CompleteOpening() {
    SpawnShip();
    if (WorkersManager* crew = workerManager.get()) crew->gameObject().SetActive(true);
    for (const auto& collider : navigationColliders)
        if (collider) collider->SetEnabled(true);
    InitCoffePointInternal();
    isActive = true;
    if (MoneyStackBehaviour* stack = moneyStack.get()) stack->gameObject().SetActive(true);
    if (Engine::Transform* sign = closedSign.get()) {
        // The callback switches off the sign's object, so that object is what it holds on to; the
        // handle turns null if the sign is destroyed during the tween.
        Engine::Handle<Engine::GameObject> signObject(&sign->gameObject());
        // Only the y scale goes to 0, so the sign is pressed flat over half a second before it is
        // switched off.
        TweenExtensions::DOScale(*sign, Engine::Vector3{1.0f, 0.0f, 1.0f}, kSignShrinkTime)
            ->SetEasing(Ease::Type::SineIn)
            ->OnComplete([signObject] {
                if (Engine::GameObject* object = signObject.get()) object->SetActive(false);
            });
    }
    ActivateTutorial();
    Engine::Handle<PierBehavior> self(this);
    // The colliders and the sign have changed, so the mesh is rebuilt first and the crew starts in
    // the callback. With no level surface the callback is not run and the crew does not start.
    LevelController::UpdateNavmesh([self] {
        if (PierBehavior* pier = self.get()) pier->EnableNavMeshComponents();
    });
}

// ---- the ship ----

void PierBehavior::SpawnShip(bool) {
    // Second chance for a pool that was created after Awake.
    if (!shipPool && PoolManager::PoolExists(kShipPool)) shipPool = PoolManager::GetPoolByName(kShipPool);
    if (!shipPool) {
        Engine::Debug::LogError("[Pier]: '{}' finds no pool \"{}\"; the dock has no ship", gameObject().name(), kShipPool);
        return;
    }
    Engine::GameObject* object = shipPool->GetPooledObject(true);
    auto* spawned = object ? object->GetComponent<ShipBehavior>() : nullptr;
    if (!spawned) {
        Engine::Debug::LogError("[Pier]: The pool \"{}\" gave '{}' no ship", kShipPool, gameObject().name());
        // The object was taken from the pool already active, so an unusable one is switched off
        // again instead of being left in the scene.
        if (object) object->SetActive(false);
        return;
    }
    // Stored before Initialize because InitShipBody, which reads `ship`, must find the new ship
    // and not the previous one.
    ship = spawned;
    object->transform().SetParent(&transform(), true);
    // The upgrade goes in before Initialize, so the ship has its stage source when it sets itself
    // up.
    spawned->SetUpgrade(shipUpgrade);
    spawned->Initialize(this, BaseResourceType(), pierData ? pierData->treasureSettings : TreasureSettings{});
    if (spawned->ShipBody()) InitShipBody();
}

void PierBehavior::InitShipBody() {
    ShipBehavior* current = ship.get();
    ShipPileComplex* complex = current ? current->PileComplex() : nullptr;
    // A ship without a pile complex, or no ship at all, sets the extractor to null, and listeners
    // are told about that too, so they do not keep the one of an earlier ship.
    SetPileExtractor(complex ? complex->Extractor() : nullptr);
    InvokeOnPileExtractorChanged(PileExtractor());
}

void PierBehavior::OnShipDeparted(ShipBehavior* departed) {
    if (departed) departed->ReturnToPier();
}

// Stops the current ship and reports the new level. The exchange itself is not done here but in
// ReplaceShip.
void PierBehavior::OnShipUpgraded() {
    if (ShipBehavior* current = ship.get()) current->Stop();
    AnalyticsController::OnShipUpgraded(shipUpgradeType, shipUpgrade ? shipUpgrade->UpgradeLevel() : 0);
}

void PierBehavior::ReplaceShip() {
    ShipBehavior* old = ship.get();
    if (old) {
        // The old ship is shut down first, since SpawnShip may get the same pooled object back and
        // set it up anew.
        old->Disable();
        old->Clear();
    }
    // The fish kind must change before SpawnShip, which passes it to the new ship. `ship` still
    // points to the old one here, so OnResourceUpdate sends its SetResource there.
    if (shipUpgrade)
        if (const ShipStage* stage = shipUpgrade->GetCurrentStage()) OnBasicResourceChanged(stage->basicResource);
    SpawnShip();
    Tween::DelayedCall(kShipRebuildDelay, [] { LevelController::UpdateNavmesh(); });
    // The old ship went back to its pool when it was disabled; it may be the new one now.
    if (old && old != ship.get()) old->gameObject().SetActive(false);
    if (WorkersManager* crew = workerManager.get()) {
        Engine::Handle<Engine::Transform> crewTransform(&crew->transform());
        // The crew shrinks to nothing in 0.3 seconds and grows back in another 0.3, so the change
        // takes 0.6 seconds in all. The second tween starts from the first one's completion, as
        // two at once would fight over the same scale.
        TweenExtensions::DOScale(crew->transform(), 0.0f, kCrewPopTime)
            ->SetEasing(Ease::Type::SineIn)
            ->OnComplete([crewTransform] {
                if (Engine::Transform* t = crewTransform.get())
                    TweenExtensions::DOScale(*t, 1.0f, kCrewPopTime)->SetEasing(Ease::Type::SineOut);
            });
    }
}

void PierBehavior::WaitUntillCameraAvailable(bool animate, SimpleCallback callback) {
    StartCoroutine(CameraAvailableRoutine(animate, std::move(callback)));
}

// With `animate` false the routine never waits and goes straight to the callback. The callback is
// taken by value because the routine can outlive the caller's copy while it waits for the camera.
Engine::Routine PierBehavior::CameraAvailableRoutine(bool animate, SimpleCallback callback) {
    if (animate)
        while (TutorialCamera::IsActive()) co_await Engine::WaitForNextFrame();
    if (callback) callback();
}

// ---- fish ----

const ResourceRelation* PierBehavior::FindRelation(ResourceType fish) const {
    // The first entry for a kind wins, so a second entry for the same fish would have no effect.
    for (const ResourceRelation& relation : resourceRelations)
        if (relation.fishResource == fish) return &relation;
    return nullptr;
}

std::size_t PierBehavior::SharedPositions(const ResourceRelation* a, const ResourceRelation* b) {
    // A missing relation counts as nothing in common, which lets OnResourceUpdate index both lists
    // without further null checks.
    if (!a || !b) return 0;
    return std::min(a->connectedRespources.size(), b->connectedRespources.size());
}

void PierBehavior::OnResourceUpdate(const ResourceData* basicResource) {
    // Has to be read before `baseResource` is overwritten; the swaps below need both the old and
    // the new kind.
    const ResourceType old = BaseResourceType();
    prevResourceType = old;
    baseResource = basicResource;
    const ResourceType now = BaseResourceType();
    if (WorkersManager* crew = workerManager.get()) crew->UpdateResource(now);
    if (ShipBehavior* current = ship.get()) current->SetResource(now);
    PlayerBehavior* player = PlayerBehavior::Instance();
    if (player) player->SwapResources(now, old);
    const ResourceRelation* from = FindRelation(old);
    const ResourceRelation* to = FindRelation(now);
    const std::size_t shared = SharedPositions(from, to);
    // Warns when kinds tied to the old fish have no partner. With three old kinds and two new
    // ones, two are swapped by position and the third stays as it is; a longer new list passes
    // without a warning.
    if (from && from->connectedRespources.size() != shared)
        Engine::Debug::LogWarning("[Pier]: '{}' relates {} kinds to {} and {} to {}; only {} are swapped",
                                  gameObject().name(), from->connectedRespources.size(), ResourceTypeName(old),
                                  to ? to->connectedRespources.size() : 0, ResourceTypeName(now), shared);
    if (player)
        for (std::size_t i = 0; i < shared; ++i) player->SwapResources(to->connectedRespources[i], from->connectedRespources[i]);
}

void PierBehavior::OnBasicResourceChanged(ResourceType resource) {
    // The first test lets a dock without any fish take its first one; otherwise setting the same
    // kind again would swap the player's goods for nothing.
    if (baseResource && resource == BaseResourceType()) return;
    const ResourceData* data = ResourceManager::GetResourceData(resource);
    if (!data) {
        Engine::Debug::LogError("[Pier]: '{}' knows no fish {}", gameObject().name(), ResourceTypeName(resource));
        // An unknown kind leaves the present fish in place for ship, crew and player.
        return;
    }
    OnResourceUpdate(data);
}

// ---- crew, coffee, navigation ----

void PierBehavior::InitCoffePointInternal() {
    Engine::Handle<PierBehavior> self(this);
    // Runs one frame later through a handle, so the pier and the point are looked up afresh and
    // may both be gone by then.
    Tween::NextFrame([self] {
        PierBehavior* pier = self.get();
        CoffeePointBehavior* point = pier ? pier->coffeePointBehavior.get() : nullptr;
        if (!point || point->IsInited()) return;
        // Below 120 seconds of game time, or with rewarded objects off, the point stays hidden.
        // Nothing here tries again; that takes another call of this method.
        if (!LevelController::CanShowRVs() || !LevelController::RVObjectsEnabled()) return;
        point->Init(pier);
        // Once per pier: the point keeps its subscribers for the pier's whole life.
        if (pier->coffeeInitialised) return;
        pier->coffeeInitialised = true;
        point->OnEffectStarted.Add(pier, [pier] { pier->StartCoffeeEffect(); });
        point->OnEffectCompleted.Add(pier, [pier] { pier->CompleteCoffeeEffect(); });
        pier->InitCoffePoint();
    });
}

void PierBehavior::StartCoffeeEffect() {
    if (WorkersManager* crew = workerManager.get()) crew->StartCoffeeEffect();
}

void PierBehavior::CompleteCoffeeEffect() {
    if (WorkersManager* crew = workerManager.get()) crew->CompleteCoffeeEffect();
}

void PierBehavior::SpawnWorkers() {
    WorkersManager* crew = workerManager.get();
    if (!crew) return;
    // The fish kind is passed on before Init, so workers set up there start with the current one.
    crew->UpdateResource(BaseResourceType());
    crew->Init(this);
    const UpgradePurchaseZoneBehavior* zone = workersUpgradePoint.get();
    // The zone may have raised OnDisabled before the crew was set up, so its present state is read
    // and applied here.
    if (zone && !zone->IsBuyingPointActivated()) crew->OnWorkerUpgradeDisabled();
}

void PierBehavior::EnableNavMeshComponents() { SpawnWorkers(); }

void PierBehavior::ApplySpeedBoost(float boostValue) {
    if (WorkersManager* crew = workerManager.get()) crew->ApplySpeedBoost(boostValue);
}

// After this `ship` is null, so the queries below answer as for a dock without a ship.
void PierBehavior::Clear() {
    if (WorkersManager* crew = workerManager.get()) crew->Clear();
    if (ShipBehavior* current = ship.get()) {
        current->Clear();
        // Back to its pool: pooled objects are never destroyed.
        current->gameObject().SetActive(false);
    }
    ship = nullptr;
}

// ---- layer operations ----

void PierBehavior::RemoveWorkerFromPileExtractor(WorkerBehavior* worker) {
    if (ShipBehavior* current = ship.get()) current->RemoveWorkerFromExtractors(worker);
}

bool PierBehavior::IsInsideTurningZone(const Engine::Vector3& position) const {
    const ShipBehavior* current = ship.get();
    const ShipPileComplex* complex = current ? current->PileComplex() : nullptr;
    // Without a ship or pile complex no position counts as inside, while GetRandomTurningPoint
    // falls back to the pier's own position.
    return complex && complex->IsInsideTurningZone(position);
}

Engine::Vector3 PierBehavior::GetRandomTurningPoint() const {
    const ShipBehavior* current = ship.get();
    const ShipPileComplex* complex = current ? current->PileComplex() : nullptr;
    return complex ? complex->GetRandomTurningPoint() : transform().position();
}

UpgradePurchaseZoneBehavior* PierBehavior::GetClosestUpgradePoint() const {
    UpgradePurchaseZoneBehavior* boat = shipUpgradePoint.get();
    UpgradePurchaseZoneBehavior* crew = workersUpgradePoint.get();
    // With one zone missing the other is returned without measuring; with both missing the result
    // is null.
    if (!boat || !crew) return boat ? boat : crew;
    const Engine::Vector3 player = PlayerBehavior::Position();
    const float toCrew = glm::distance(crew->transform().position(), player);
    // The strict comparison gives a tie to the boat zone: crew at 4 and boat at 4 returns the
    // boat.
    return toCrew < glm::distance(boat->transform().position(), player) ? crew : boat;
}

// Compares the next stage of ship and crew. Prices of 300 and 200 give 300, 0 and 120 give 120,
// and 0 and 0 give the fallback of 50, so with nothing for sale the result is still above zero.
int PierBehavior::GetTheMostExpenciveUpgradePrice() const {
    const int shipPrice = NextPrice(shipUpgrade);
    const int crewPrice = NextPrice(workersUpgrade);
    if (crewPrice > shipPrice) return crewPrice;
    return shipPrice < 1 ? kFallbackUpgradePrice : shipPrice;
}

void PierBehavior::Reflect(Engine::TypeBuilder<PierBehavior>& t) {
    t.Base<GameplayLayerBehavior>()
        .Field("shipUpgradePoint", &PierBehavior::shipUpgradePoint)
        .Field("workersUpgradePoint", &PierBehavior::workersUpgradePoint)
        .Field("closedSign", &PierBehavior::closedSign)
        .Field("closedSignObstacle", &PierBehavior::closedSignObstacle)
        .Field("barriersObject", &PierBehavior::barriersObject)
        .Field("gateAnimation", &PierBehavior::gateAnimation)
        .Field("navigationColliders", &PierBehavior::navigationColliders)
        .Field("lockedIndicatorPoint", &PierBehavior::lockedIndicatorPoint)
        .Field("shipSpawnPosition", &PierBehavior::shipSpawnPosition)
        .Field("shipDockPositon", &PierBehavior::shipDockPositon)
        .Field("workerManager", &PierBehavior::workerManager)
        .Field("resourceRelations", &PierBehavior::resourceRelations)
        .Field("coffeePointBehavior", &PierBehavior::coffeePointBehavior)
        .Field("pierVisuals", &PierBehavior::pierVisuals)
        .Field("pierVisualsPrefab", &PierBehavior::pierVisualsPrefab);
}

}  // namespace Orvane::Kelporia
