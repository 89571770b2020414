/*
 * Builds a ship from the chosen parts of its upgrade and sails it between the dock and the spawn
 * point. DepartPier takes it out, ReturnToPier or ArriveFromSpawnPoint brings it back, and
 * OnBridgeDropped rebuilds the navmesh before CompleteArrival opens the cargo. The field
 * movementCase holds the current move or delay, isAvailable tells whether the cargo is open, and
 * canDepart whether the ship may leave. A part choice runs from StartUpgrade through TryShipPart
 * and InstallShipPart to ResetResources, which lets the ship go again.
 */
#include "port/ships/ShipBehavior.h"

#include <glm/geometric.hpp>

#include "characters/workers/WorkerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "integration/console/VantorConsoleController.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/shipchoice/ShipUpgradeManager.h"
#include "port/shipchoice/ShipUpgradeManager.h"
#include "port/ships/ShipBodyBehavior.h"
#include "port/upgrades/ShipPartData.h"
#include "port/upgrades/ShipUpgrade.h"
#include "progression/offers/TreasureChestBehaviour.h"
#include "resources/piles/ChaoticPileAbstract.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kPopTime = 0.3f;          // seconds of a hull's or ship's pop-in
constexpr float kRebuildDelay = 0.5f;     // seconds from a dropped bridge to the rebuild, for arrivals not driven by the clip
constexpr const char* kTreasurePool = "Treasure Chest";
constexpr float kChestYaw = 15.0f;        // degrees either way
}  // namespace

void ShipBehavior::Awake() {
    // The pool may not exist yet at this point; TryToSpawnTreasure looks for it again.
    if (PoolManager::PoolExists(kTreasurePool)) treasureChestPool = PoolManager::GetPoolByName(kTreasurePool);
}

void ShipBehavior::OnEnable() { emergencyRoutine = StartCoroutine(EmergencyCheck()); }

void ShipBehavior::OnDisable() { StopCoroutine(emergencyRoutine); }

// Sends off a ship that stays at the dock with an empty cargo when nothing else has made it leave.
// It runs for as long as the component is enabled.
Engine::Routine ShipBehavior::EmergencyCheck() {
    for (;;) {
        co_await Engine::WaitForSeconds(EMERGENCY_CHECK_DELAY);
        if (!shipBody || !IsEmpty() || !isAvailable) continue;
        co_await Engine::WaitForSeconds(EMERGENCY_CONFIRM_DELAY);
        // The second look spares a ship that was refilled or left by itself during the confirm
        // delay. DepartPier still refuses while canDepart is false.
        if (IsEmpty() && isAvailable) {
            Engine::Debug::Log("Emergency ship departure triggered");
            DepartPier();
        }
    }
}

void ShipBehavior::SetIsAvailable(bool value) {
    isAvailable = value;
    if (ShipPileComplex* complex = PileComplex())
        if (ResourcePileExtractorBehavior* extractor = complex->Extractor()) extractor->SetIsAvailable(value);
}

// A ship without a hull or cargo counts as empty, so a caller that needs the difference has to
// test the hull too, as EmergencyCheck does.
bool ShipBehavior::IsEmpty() const {
    const ShipPileComplex* complex = PileComplex();
    return !complex || complex->IsEmpty();
}

ShipPileComplex* ShipBehavior::PileComplex() const {
    const ShipBodyBehavior* body = shipBody.get();
    return body ? body->pileComplex.get() : nullptr;
}

int ShipBehavior::DockPartAmount() const {
    const ShipBodyBehavior* body = shipBody.get();
    return body ? body->dockPartAmount : 0;
}

// The same field also holds the delay before a navmesh rebuild, so a ship waiting for that counts
// as sailing too.
bool ShipBehavior::IsSailing() const { return movementCase && movementCase->isRunning(); }

Engine::Vector3 ShipBehavior::DockPosition() const {
    const PierBehavior* owner = pier.get();
    return owner ? owner->ShipDockPosition() : transform().position();
}

Engine::Vector3 ShipBehavior::SpawnPosition() const {
    const PierBehavior* owner = pier.get();
    return owner ? owner->ShipSpawnPosition() : transform().position();
}

// Without a pier both positions are the ship's own, so the distance and the time are 0.
float ShipBehavior::SailingTime() const { return glm::distance(SpawnPosition(), DockPosition()) / SAILING_SPEED; }

// The sailing methods call this before they start a move, since two moves at once would both write
// the ship's position.
void ShipBehavior::KillMovement() {
    if (movementCase) movementCase->Kill();
    movementCase = nullptr;
}

// ---- building ----

ShipPartBehavior* ShipBehavior::SpawnPart(const ShipPartData& data) {
    if (!data.prefub) {
        Engine::Debug::LogError("[Ship]: A ship option of '{}' has no model", gameObject().name());
        return nullptr;
    }
    // The model is a child of the ship from the start, and the caller has to attach or destroy the
    // part it gets back.
    Engine::GameObject* object = Engine::Instantiate(data.prefub, &transform());
    if (!object) return nullptr;
    auto* part = object->GetComponent<ShipPartBehavior>();
    if (!part) {
        Engine::Debug::LogError("[Ship]: Model '{}' has no ship part", object->name());
        // The model is already in the scene, so returning without this would leave it standing on
        // the ship.
        Engine::World::current().Destroy(object);
        return nullptr;
    }
    part->Init(data);
    return part;
}

void ShipBehavior::DestroyBody() {
    ShipBodyBehavior* body = shipBody.get();
    if (!body) return;
    // A chest on this hull goes back to its pool instead of dying with the hull.
    if (Engine::GameObject* chest = treasureRef.get(); chest && chest->transform().IsChildOf(&body->transform())) DisableTreasure();
    // The connection belongs to the old hull's storage. If it were kept, InitShipWithBody would
    // try to remove it from the new hull's storage.
    if (pileEmptied) {
        if (auto* pile = body->pileComplex ? body->pileComplex->Storage() : nullptr) pile->OnEmptied.Remove(pileEmptied);
        pileEmptied = {};
    }
    Engine::World::current().Destroy(&body->gameObject());
    shipBody = nullptr;
}

void ShipBehavior::AttachBody(ShipBodyBehavior* body, bool animate) {
    shipBody = body;
    body->SetShip(this);
    Engine::Transform& t = body->transform();
    // The pose is set after the parenting, so an offset saved in the model cannot shift the hull
    // from the ship's origin.
    t.SetParent(&transform(), false);
    t.SetLocalPosition(Engine::Vector3{0.0f});
    t.SetLocalRotation(Engine::Quaternion{1, 0, 0, 0});
    if (animate) {
        t.SetLocalScale(Engine::Vector3{0.0f});
        TweenExtensions::DOScale(t, 1.0f, kPopTime)->SetEasing(Ease::Type::SineOut);
    } else {
        t.SetLocalScale(Engine::Vector3{1.0f});
    }
}

void ShipBehavior::SetUpgrade(ShipUpgrade* upgrade) {
    if (!upgrade) {
        Engine::Debug::LogError("[Ship]: '{}' has no ship upgrade to build from", gameObject().name());
        return;
    }
    // Replays the bought stages in order, because a part needs a hull that came before it and a
    // later hull replaces the earlier one. At level 3 this builds stages 0, 1 and 2.
    for (int i = 0; i < upgrade->UpgradeLevel(); ++i) {
        auto* data = dynamic_cast<ShipPartData*>(upgrade->GetMultiUpgradeData(i, upgrade->GetChoice(i)));
        if (!data) {
            Engine::Debug::LogWarning("[Ship]: Stage {} of {} has no chosen option; it is left out", i,
                                      UpgradeTypeName(upgrade->upgradeType));
            // A stage that cannot be built is passed over, and the later ones are still tried.
            continue;
        }
        ShipPartBehavior* part = SpawnPart(*data);
        if (!part) continue;
        if (part->IsShipBody()) {
            auto* body = dynamic_cast<ShipBodyBehavior*>(part);
            if (!body) {
                Engine::Debug::LogError("[Ship]: Hull option '{}' has no hull", part->gameObject().name());
                Engine::World::current().Destroy(&part->gameObject());
                continue;
            }
            DestroyBody();
            AttachBody(body, false);
        } else if (ShipBodyBehavior* body = shipBody.get()) {
            body->InstallPart(part, false);
        } else {
            Engine::Debug::LogWarning("[Ship]: Part '{}' of stage {} has no hull to sit on; it is left out",
                                      part->gameObject().name(), i);
            Engine::World::current().Destroy(&part->gameObject());
        }
    }
    // Done even when stages were left out, so the manager can still find the ship for its next
    // choice.
    ShipUpgradeManager::RegisterShip(this, upgrade->upgradeType);
}

void ShipBehavior::Initialize(PierBehavior* owner, ResourceType type, const TreasureSettings& settings) {
    pier = owner;
    resource = type;
    treasureSettings = settings;
    // Needs the pier set above, as DockPosition otherwise returns the ship's present place. A ship
    // without a hull is only put there and gets no cargo.
    transform().SetPosition(DockPosition());
    if (shipBody) InitShipWithBody();
}

// Sets up a hull for work, for the first one and again for each installed replacement. TryShipPart
// does not come here, so a previewed hull stays without this setup until it is taken.
void ShipBehavior::InitShipWithBody() {
    ShipBodyBehavior* body = shipBody.get();
    if (!body) return;
    fishingTime = body->GetFishingTime();
    ShipPileComplex* complex = body->pileComplex.get();
    StorageBehavior* storage = complex ? complex->Storage() : nullptr;
    if (storage) {
        // Replaces the earlier handler, so a second setup on the same storage does not report one
        // emptying twice.
        if (pileEmptied) storage->OnEmptied.Remove(pileEmptied);
        pileEmptied = storage->OnEmptied.Add(this, [this] { OnPileEmptied(); });
    }
    if (Engine::GameObject* gangway = body->bridge.get()) gangway->SetActive(false);
    if (complex) complex->Init(DockPosition());
    if (ChaoticPileAbstract* pile = complex ? complex->Pile() : nullptr) {
        // The limit is set before the fill, so the fill works with this hull's fish count.
        pile->SetMaxSize(body->GetFishCount());
        pile->Fill(resource);
    } else {
        Engine::Debug::LogError("[Ship]: Hull '{}' has no chaotic cargo pile", body->gameObject().name());
    }
    if (Engine::GameObject* model = body->graphicsObject.get()) model->transform().SetLocalScale(Engine::Vector3{1.0f});
    body->SetNavMeshState(true);
    TryToSpawnTreasure();
    SetIsAvailable(true);
    // The bridge last: without an animation it is down at once and completes the arrival.
    body->DropBridge();
    // A dummy hull gets the whole setup first; Disable then takes back the availability set above
    // and switches the ship off.
    if (body->isDummy) Disable();
}

// ---- the cycle ----

void ShipBehavior::OnObjectLeft() {
    ShipBodyBehavior* body = shipBody.get();
    // The ship waits for both conditions: with cargo left it stays although the deck is clear, and
    // with somebody still listed inside it stays although the cargo is out.
    if (body && body->InsideList().empty() && IsEmpty()) DepartPier();
}

void ShipBehavior::RemoveWorkerFromExtractors(WorkerBehavior* worker) {
    if (ShipPileComplex* complex = PileComplex())
        if (ResourcePileExtractorBehavior* extractor = complex->Extractor()) extractor->OnWorkerDisabled(worker);
    // The hull comes last, because removing its last worker can send the ship off at once through
    // OnObjectLeft, and the extractor should have let go of the worker by then.
    RemoveWorker(worker);
}

void ShipBehavior::RemoveWorker(WorkerBehavior* worker) {
    ShipBodyBehavior* body = shipBody.get();
    if (body && body->RemoveWorker(worker)) OnObjectLeft();
}

void ShipBehavior::DepartPier() {
    // Departures all pass through this check, the emergency one included, so clearing canDepart
    // holds the ship for a whole part choice.
    if (!canDepart) return;
    if (ShipBodyBehavior* body = shipBody.get()) body->DepartPier();
    LevelController::UpdateNavmesh([] {});
    // The cargo is closed before listeners and the pier hear of the departure, so they find the
    // ship already unavailable.
    SetIsAvailable(false);
    OnDeparted.Invoke();
    if (PierBehavior* owner = pier.get()) owner->OnShipDepartStarted(this);
    KillMovement();
    Engine::Handle<ShipBehavior> self(this);
    movementCase = TweenExtensions::DOMove(transform(), SpawnPosition(), SailingTime())
                       ->SetEasing(Ease::Type::SineIn)
                       ->OnComplete([self] {
                           ShipBehavior* ship = self.get();
                           if (!ship) return;
                           // What is left of the cargo stays on deck during the voyage and is
                           // cleared at the spawn point. From there the pier takes over; a ship
                           // without one turns round by itself.
                           if (ShipPileComplex* complex = ship->PileComplex())
                               if (ChaoticPileAbstract* pile = complex->Pile()) pile->Clear();
                           if (PierBehavior* owner = ship->pier.get())
                               owner->OnShipDeparted(ship);
                           else
                               ship->ReturnToPier();
                       });
}

void ShipBehavior::ReturnToPier() {
    KillMovement();
    // Cargo and chest are loaded at the start of the way back, so the ship comes in full. The
    // cargo stays closed until CompleteArrival.
    if (ShipPileComplex* complex = PileComplex())
        if (ChaoticPileAbstract* pile = complex->Pile()) pile->Fill(resource);
    TryToSpawnTreasure();
    Engine::Handle<ShipBehavior> self(this);
    movementCase = TweenExtensions::DOMove(transform(), DockPosition(), SailingTime())
                       ->SetEasing(Ease::Type::SineOut)
                       ->OnComplete([self] {
                           if (ShipBehavior* ship = self.get())
                               if (ShipBodyBehavior* body = ship->shipBody.get()) body->ReturnToPier();
                       });
}

void ShipBehavior::OnBridgeDropped() {
    Engine::Handle<ShipBehavior> self(this);
    // The arrival is completed from the rebuild's callback, so the cargo opens only once the
    // navmesh has been updated. The ship may be gone by then, hence the handle.
    LevelController::UpdateNavmesh([self] {
        if (ShipBehavior* ship = self.get()) ship->CompleteArrival();
    });
}

void ShipBehavior::CompleteArrival() {
    // A rebuild that finishes after the ship has left again must not open its cargo at sea.
    if (IsSailing()) return;
    SetIsAvailable(true);
    OnArrived.Invoke();
}

void ShipBehavior::ArriveFromSpawnPoint(std::function<void()> onArrived) {
    // Brings in a ship from any state: it is closed, switched on and put at the spawn point before
    // it sails. Unlike ReturnToPier, this leaves cargo and chest as they are.
    SetIsAvailable(false);
    gameObject().SetActive(true);
    transform().SetPosition(SpawnPosition());
    if (ShipBodyBehavior* body = shipBody.get()) body->SetNavMeshState(false);
    KillMovement();
    Engine::Handle<ShipBehavior> self(this);
    movementCase = TweenExtensions::DOMove(transform(), DockPosition(), SailingTime())
                       ->SetEasing(Ease::Type::SineOut)
                       ->OnComplete([self, onArrived = std::move(onArrived)] {
                           ShipBehavior* ship = self.get();
                           if (!ship) return;
                           // The caller hears of the arrival before the bridge drops and before
                           // the cargo opens.
                           if (onArrived) onArrived();
                           if (ShipBodyBehavior* body = ship->shipBody.get()) {
                               body->SetNavMeshState(true);
                               body->DropBridge();
                           }
                           // Storing the delay in movementCase lets KillMovement cancel it, so a
                           // ship that is stopped or disabled meanwhile starts no rebuild.
                           ship->movementCase = Tween::DelayedCall(kRebuildDelay, [self] {
                               if (ShipBehavior* s = self.get()) s->OnBridgeDropped();
                           });
                       });
}

void ShipBehavior::OnPileEmptied() {
    if (IsEmpty()) OnEmptied.Invoke();
    // The chest opens to the player once the cargo is out.
    if (Engine::GameObject* chest = treasureRef.get())
        if (auto* treasure = chest->GetComponent<TreasureChestBehaviour>()) treasure->Activate();
}

// ---- treasure ----

void ShipBehavior::DisableTreasure() {
    Engine::GameObject* chest = treasureRef.get();
    // Cleared before the chest is handled, so a repeated call finds nothing to do.
    treasureRef = nullptr;
    if (!chest) return;
    if (auto* treasure = chest->GetComponent<TreasureChestBehaviour>()) {
        treasure->Disable();
        return;
    }
    // Without its component the chest is detached by hand; left under the marker, it would be
    // destroyed together with the hull.
    chest->transform().SetParent(nullptr, true);
    chest->SetActive(false);
}

void ShipBehavior::TryToSpawnTreasure() {
    // With the console's switch off nothing changes, not even a chest already on deck.
    if (!VantorConsoleController::enableRV) return;
    // The old chest goes before the conditions are tested, so a call that fails one of them leaves
    // the deck without a chest.
    DisableTreasure();
    if (!LevelController::CanShowRVs() || !LevelController::RVObjectsEnabled()) return;
    // Despite its name the field holds the time from which a chest may appear again: a spawn at
    // second 100 stores 100 plus the cooldown.
    if (lastTreasureSpawnTime > Engine::Time::time()) return;
    // With a chance of 0.3, a roll of 0.25 goes on and a roll of 0.31 gives no chest.
    if (Engine::Random::value() > treasureSettings.treasureSpawnChance) return;
    lastTreasureSpawnTime = Engine::Time::time() + TREASURE_SPAWN_COOLDOWN;
    Engine::Transform* marker = GetTreasureSpawnTranform();
    if (!marker) return;  // a hull without chest places gets none
    // The marker is turned, by up to 15 degrees either way, and the chest then sits on it without
    // a rotation of its own.
    marker->SetLocalEulerAngles({0.0f, Engine::Random::Range(-kChestYaw, kChestYaw), 0.0f});
    if (!treasureChestPool && PoolManager::PoolExists(kTreasurePool)) treasureChestPool = PoolManager::GetPoolByName(kTreasurePool);
    if (!treasureChestPool) return;
    Engine::GameObject* chest = treasureChestPool->GetPooledObject(true);
    if (!chest) return;
    chest->transform().SetParent(marker, false);
    chest->transform().SetLocalPosition(Engine::Vector3{0.0f});
    chest->transform().SetLocalEulerAngles(Engine::Vector3{0.0f});
    treasureRef = chest;
    if (auto* treasure = chest->GetComponent<TreasureChestBehaviour>())
        treasure->Init();
    else
        Engine::Debug::LogError("[Ship]: Chest '{}' has no treasure chest component", chest->name());
}

Engine::Transform* ShipBehavior::GetTreasureSpawnTranform() const {
    const ShipBodyBehavior* body = shipBody.get();
    return body ? body->GetTreasureSpawnTranform() : nullptr;
}

void ShipBehavior::HideTreasure() { DisableTreasure(); }

// ---- stopping ----

void ShipBehavior::Stop() { KillMovement(); }

// Takes the ship out of play. Switching the object off also ends the emergency check through
// OnDisable, and ArriveFromSpawnPoint switches it on again.
void ShipBehavior::Disable() {
    KillMovement();
    if (ShipBodyBehavior* body = shipBody.get()) {
        body->SetNavMeshState(false);
        body->BridgeReset();
    }
    gameObject().SetActive(false);
    SetIsAvailable(false);
}

void ShipBehavior::Clear() {
    KillMovement();
    DisableTreasure();
    if (ShipPileComplex* complex = PileComplex())
        if (ChaoticPileAbstract* pile = complex->Pile()) pile->Clear();
}

// IsEmpty is also true without a cargo complex, so a result other than null is present and has
// something in it.
ShipPileComplex* ShipBehavior::GetNonEmptyPileComplex() const { return IsEmpty() ? nullptr : PileComplex(); }

// A ship has a single cargo complex, so there is nothing to draw from.
ShipPileComplex* ShipBehavior::GetRandomPileComplex() const { return PileComplex(); }

// ---- the part choice ----

Engine::Vector3 ShipBehavior::StartUpgrade() {
    // Prefers the hull's camera point, then the scene marker, then the ship itself. It is a lambda
    // because the second branch below may read it only after moving the ship.
    auto target = [this] {
        if (ShipBodyBehavior* body = shipBody.get()) return body->GetCameraTarget();
        if (Engine::Transform* marker = cameraTarget.get()) return marker->position();
        return transform().position();
    };
    Engine::Vector3 result;
    if (isAvailable) {
        result = target();
    } else {
        // A ship that is away is put straight at its dock and pops up there, so the camera does
        // not have to wait for the voyage.
        if (PierBehavior* owner = pier.get()) owner->HideShipIndicator();
        KillMovement();
        transform().SetPosition(DockPosition());
        // Read before the scale goes to zero, which would draw a point on the hull into the ship's
        // origin.
        result = target();
        transform().SetLocalScale(Engine::Vector3{0.0f});
        TweenExtensions::DOScale(transform(), 1.0f, kPopTime)->SetEasing(Ease::Type::SineOut);
        if (ShipBodyBehavior* body = shipBody.get()) {
            body->SetNavMeshState(true);
            body->DropBridge();
            Engine::Handle<ShipBehavior> self(this);
            movementCase = Tween::DelayedCall(kRebuildDelay, [self] {
                if (ShipBehavior* s = self.get()) s->OnBridgeDropped();
            });
        }
    }
    isAvailable = false;
    // This flag is what holds the ship until ResetResources: the delayed arrival above can make
    // the cargo available again while the choice is still open.
    canDepart = false;
    return result;
}

bool ShipBehavior::ReplaceBodyWith(ShipPartBehavior& part) {
    auto* body = dynamic_cast<ShipBodyBehavior*>(&part);
    if (!body) {
        // The rejected part is destroyed here and the old hull stays, so the caller must not use
        // the part after a false result.
        Engine::World::current().Destroy(&part.gameObject());
        return false;
    }
    // DestroyBody works on shipBody, which AttachBody overwrites, so the old hull has to go first.
    DestroyBody();
    AttachBody(body, true);
    return true;
}

// Puts a part on for show. Fishing time, cargo limit and the installed event are left alone, and
// InstallShipPart later spawns its own copy of the part that is taken. A previewed hull does
// replace the present one.
void ShipBehavior::TryShipPart(const ShipPartData& data) {
    ShipPartBehavior* part = SpawnPart(data);
    if (!part) return;
    if (part->IsShipBody()) {
        if (!ReplaceBodyWith(*part)) return;
    } else if (ShipBodyBehavior* body = shipBody.get()) {
        body->TryPart(data, part);
    } else {
        Engine::World::current().Destroy(&part->gameObject());
        return;
    }
    if (ShipBodyBehavior* body = shipBody.get()) body->PlayUpgradeParticle();
}

void ShipBehavior::InstallShipPart(const ShipPartData& data) {
    ShipPartBehavior* part = SpawnPart(data);
    if (!part) return;
    if (part->IsShipBody()) {
        if (!ReplaceBodyWith(*part)) return;
        // The pier is told of the new hull before its cargo is filled and its bridge comes down.
        if (PierBehavior* owner = pier.get()) owner->InitShipBody();
        InitShipWithBody();
    } else if (ShipBodyBehavior* body = shipBody.get()) {
        body->InstallPart(part, true);
        // A part can change the hull's figures, so the fishing time and the cargo limit are read
        // again. The refill is left to ResetResources.
        fishingTime = body->GetFishingTime();
        if (ShipPileComplex* complex = body->pileComplex.get())
            if (ChaoticPileAbstract* pile = complex->Pile()) pile->SetMaxSize(body->GetFishCount());
    } else {
        Engine::Debug::LogWarning("[Ship]: Part '{}' has no hull to sit on; it is left out", part->gameObject().name());
        Engine::World::current().Destroy(&part->gameObject());
        return;
    }
    // Reached only with the part in place; a failed spawn or a part without a hull has returned
    // before this.
    onNewPartInstalled.Invoke();
    if (ShipBodyBehavior* body = shipBody.get()) body->PlayUpgradeParticle();
}

// Ends the hold that StartUpgrade began.
void ShipBehavior::ResetResources() {
    if (ShipPileComplex* complex = PileComplex()) {
        if (ChaoticPileAbstract* pile = complex->Pile()) {
            // Emptied first, so fish of the earlier kind do not stay among the new ones.
            pile->Clear();
            pile->Fill(resource);
        }
    }
    isAvailable = true;
    canDepart = true;
    if (ShipBodyBehavior* body = shipBody.get()) body->ResetWorkers();
}

void ShipBehavior::Reflect(Engine::TypeBuilder<ShipBehavior>& t) { t.Field("cameraTarget", &ShipBehavior::cameraTarget); }

}  // namespace Orvane::Kelporia
