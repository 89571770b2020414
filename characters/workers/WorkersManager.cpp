/*
 * Builds and rebuilds the crew of one working area from the worker kinds listed in the current
 * upgrade stage. Init looks up the pools and the upgrade, subscribes one purchase handler and
 * fills the slots. While the stage has seated candidates, a purchase promotes them in place; after
 * that, a purchase swaps the crew through ExchangeCrew. Both paths end in FinishUpgrade, which
 * reapplies the coffee and boost state held here and then notifies listeners. Clear ends the
 * subscription and empties the crew.
 */
#include "characters/workers/WorkersManager.h"

#include <algorithm>

#include "characters/workers/SimpleWorkerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenExtensions.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/GameplayLayerBehavior.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/camera/CameraController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/ui/FloatingTextController.h"
#include "progression/ui/UpgradesFloatingText.h"

namespace Orvane::Kelporia {

namespace {

constexpr float kFocusFreezeTime = 2.5f;                          // seconds the camera holds on the crew
const Engine::Vector3 kFocusOffset{-1.0f, -4.0f, 0.0f};           // from the first working member
constexpr float kGrowMinTime = 0.4f, kGrowMaxTime = 0.55f;        // seconds of a model's grow-in

void GrowIn(Engine::Transform& model) {
    model.SetLocalScale(Engine::Vector3{0.0f});
    TweenExtensions::DOScale(model, Engine::Vector3{1.0f}, Engine::Random::Range(kGrowMinTime, kGrowMaxTime))->SetEasing(Ease::Type::SineOut);
}

Engine::GameObject* ModelOf(WorkerBehavior& worker) {
    Engine::Animator* anim = worker.Animator();
    return anim ? &anim->gameObject() : nullptr;
}

}  // namespace

// Idle and simple kinds of a trade share one pool, so a promoted candidate can stay the same
// object. The last return covers values outside the enum.
const char* WorkersManager::PoolName(WorkerType type) {
    switch (type) {
        case WorkerType::Idle:
        case WorkerType::Simple: return "Workers";
        case WorkerType::Trolley: return "Trolley";
        case WorkerType::Forklift: return "Forklift";
        case WorkerType::Drone: return "Drone Worker";
        case WorkerType::IdleTrader:
        case WorkerType::SimpleTrader: return "Trader";
        case WorkerType::TrolleyTrader:
        case WorkerType::TrolleyWaiter: return "Trolley Trader";
        case WorkerType::ForkliftTrader:
        case WorkerType::ForkliftWaiter: return "Forklift Trader";
        case WorkerType::DroneTrader:
        case WorkerType::DroneWaiter: return "Drone Trader";
        case WorkerType::IdleWaiter:
        case WorkerType::SimpleWaiter: return "Waiter";
    }
    return "Workers";
}

void WorkersManager::Awake() { FindPools(); }

void WorkersManager::FindPools() {
    // The loop relies on the kinds being numbered without gaps from 0 and on DroneWaiter being the
    // last; a kind added after it would get no pool here.
    for (int i = 0; i <= static_cast<int>(WorkerType::DroneWaiter); ++i) {
        const auto type = static_cast<WorkerType>(i);
        std::shared_ptr<Pool>& pool = workerPools_[type];
        // A pool already found is kept, while a null entry is looked up again. Init therefore
        // picks up pools that did not exist yet in Awake.
        if (!pool) pool = PoolManager::PoolExists(PoolName(type)) ? PoolManager::GetPoolByName(PoolName(type)) : nullptr;
    }
}

std::shared_ptr<Pool> WorkersManager::PoolFor(WorkerType type) const {
    auto it = workerPools_.find(type);
    return it == workerPools_.end() ? nullptr : it->second;
}

PierWorkersUpdate* WorkersManager::WorkersUpgrade() const {
    // The owner returned by lock() ends with this statement, so use the raw pointer within the
    // call and do not store it.
    return dynamic_cast<PierWorkersUpdate*>(workersUpgrade_.lock().get());
}

// Returns a separate list of raw pointers, so callers may change workers_ while walking it.
// Destroyed workers are skipped and the rest move up: with the second of three gone, the third is
// at index 1.
std::vector<WorkerBehavior*> WorkersManager::LiveWorkers() const {
    std::vector<WorkerBehavior*> live;
    live.reserve(workers_.size());
    for (const auto& w : workers_)
        if (WorkerBehavior* worker = w.get()) live.push_back(worker);
    return live;
}

// Workers are appended to workers_, so a crew from an earlier Init has to be removed with Clear
// first.
void WorkersManager::Init(GameplayLayerBehavior* layer) {
    gameplayLayer_ = layer;
    FindPools();
    // The old handler must go before workersUpgrade_ is reset, because Unsubscribe reaches the
    // event through that pointer.
    Unsubscribe();
    workersUpgrade_.reset();
    for (const auto& upgrade : UpgradesController::ActiveUpgrades())
        if (upgrade && upgrade->upgradeType == upgradeType && dynamic_cast<PierWorkersUpdate*>(upgrade.get()))
            workersUpgrade_ = upgrade;
    PierWorkersUpdate* upgrade = WorkersUpgrade();
    PierWorkersCase* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage) {
        Engine::Debug::LogError("[Workers]: '{}' has no crew upgrade of type {}; no crew is hired", gameObject().name(),
                                UpgradeTypeName(upgradeType));
        return;
    }
    const std::vector<WorkerType>& list = stage->workers;
    Subscribe(std::any_of(list.begin(), list.end(), IsIdleType));
    std::size_t working = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        WorkerBehavior* worker = TakeWorker(list[i], *stage);
        if (!worker) continue;
        if (IsIdleType(list[i])) {
            SeatCandidate(*worker, i);
        } else {
            // Spawn points are counted over working slots only, seats over all slots. For Simple,
            // Idle, Simple the workers use points 0 and 1 and the candidate uses seat 1. A slot
            // whose worker could not be taken uses up no point.
            const std::size_t k = working++;
            Engine::Transform* point = k < activeWorkersSpawnPoints.size() ? activeWorkersSpawnPoints[k].get() : nullptr;
            if (!point)
                Engine::Debug::LogError("[Workers]: '{}' has no active spawn point {}", gameObject().name(), k);
            ReturnToContainer(*worker);
            worker->Spawn(point ? point->position() : transform().position(), true);
        }
        workers_.push_back(worker);
    }
}

WorkerBehavior* WorkersManager::TakeWorker(WorkerType type, const PierWorkersCase& stage) {
    std::shared_ptr<Pool> pool = PoolFor(type);
    Engine::GameObject* go = pool ? pool->GetPooledObject(true) : nullptr;
    WorkerBehavior* worker = go ? go->GetComponent<WorkerBehavior>() : nullptr;
    if (!worker) {
        Engine::Debug::LogError("[Workers]: no worker of type {} in pool \"{}\" for '{}'", WorkerTypeName(type), PoolName(type),
                                gameObject().name());
        if (go) go->SetActive(false);
        return nullptr;
    }
    worker->SetInResource(inResource_);
    worker->Init(gameplayLayer_.get(), stage.requiredProduct);
    return worker;
}

// Candidates hang under the manager, working members under their pool's container. The slot is the
// index in the whole stage list; without a seat the candidate is placed at the manager's own
// transform.
void WorkersManager::SeatCandidate(WorkerBehavior& worker, std::size_t slot) {
    worker.transform().SetParent(&transform(), true);
    Engine::Transform* seat = slot < workerSpawnerPoints.size() ? workerSpawnerPoints[slot].get() : nullptr;
    if (!seat) {
        Engine::Debug::LogError("[Workers]: '{}' has no seat for slot {}", gameObject().name(), slot);
        seat = &transform();
    }
    worker.IdleSpawn(*seat);
}

void WorkersManager::Subscribe(bool promotion) {
    Unsubscribe();
    std::shared_ptr<BaseUpgrade> upgrade = workersUpgrade_.lock();
    if (!upgrade) return;
    upgradeConnection_ = promotion ? upgrade->OnUpgraded.Add(this, [this] { OnPromotionUpgrade(); })
                                   : upgrade->OnUpgraded.Add(this, [this] { OnReplacementUpgrade(); });
}

void WorkersManager::Unsubscribe() {
    // Init gets here through Subscribe before a connection is made, so Remove has to accept an
    // empty one.
    if (std::shared_ptr<BaseUpgrade> upgrade = workersUpgrade_.lock()) upgrade->OnUpgraded.Remove(upgradeConnection_);
    upgradeConnection_ = {};
}

void WorkersManager::OnPromotionUpgrade() {
    PierWorkersUpdate* upgrade = WorkersUpgrade();
    PierWorkersCase* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage) return;
    const std::vector<WorkerType>& list = stage->workers;
    // Once the stage has no seated candidates left, the next purchase must replace the crew
    // instead of promoting.
    if (std::none_of(list.begin(), list.end(), IsIdleType)) Subscribe(false);

    std::vector<WorkerBehavior*> old = LiveWorkers();
    std::vector<Engine::Handle<WorkerBehavior>> crew;
    for (WorkerType t : list) {
        // A simple slot first takes a member already at work, so existing workers keep their jobs.
        // Going from Simple, Idle to Simple, Simple, slot 0 keeps the working member, while slot 1
        // finds none left and promotes the candidate.
        auto found = std::find_if(old.begin(), old.end(), [t](WorkerBehavior* w) {
            return w->Type() == t && (!IsSimpleType(t) || w->State() == WorkerState::Working);
        });
        if (found == old.end()) {
            found = std::find_if(old.begin(), old.end(),
                                 [](WorkerBehavior* w) { return IsSimpleType(w->Type()) && w->State() == WorkerState::Idle; });
            if (found == old.end()) {
                Engine::Debug::LogError("[Workers]: '{}' has no crew member or candidate for a {} slot", gameObject().name(),
                                        WorkerTypeName(t));
                continue;
            }
            // An idle slot can also get here; its candidate then stays seated and is only carried
            // over into the new crew.
            if (IsSimpleType(t)) {
                WorkerBehavior& promoted = **found;
                promoted.SetState(WorkerState::Working);
                promoted.PlayUpgradeParticle();
                promoted.Activate();
                ReturnToContainer(promoted);
            }
        }
        // The worker is stored before erase makes the iterator invalid. Erasing it keeps two slots
        // from claiming the same worker.
        crew.push_back(*found);
        old.erase(found);
    }
    workers_ = std::move(crew);
    FinishUpgrade();
}

void WorkersManager::OnReplacementUpgrade() {
    WorkerBehavior* first = nullptr;
    for (WorkerBehavior* w : LiveWorkers())
        if (w->State() == WorkerState::Working) {
            first = w;
            break;
        }
    if (!first || !CameraController::Instance()) {
        // Nobody to show, or no camera to show it with: the new crew is hired at once.
        ExchangeCrew();
        StartWorkers();
        return;
    }
    // The old crew holds still for the camera focus; StartWorkers in the second callback sets the
    // working members moving again.
    StopWorkers();
    // The callbacks may run after the manager has been destroyed, so they hold a handle and check
    // it instead of capturing this.
    Engine::Handle<WorkersManager> self(this);
    TutorialCamera::Focus(
        first->transform().position() + kFocusOffset, kFocusFreezeTime, nullptr,
        [self] {
            if (WorkersManager* m = self.get()) m->ExchangeCrew();
        },
        [self] {
            if (WorkersManager* m = self.get()) m->StartWorkers();
        },
        true);
}

void WorkersManager::ExchangeCrew() {
    PierWorkersUpdate* upgrade = WorkersUpgrade();
    PierWorkersCase* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage) return;
    // Position, rotation and pile are copied before Disable, since the old workers go out of use
    // before the new crew is taken.
    std::vector<Snapshot> snapshots;
    for (WorkerBehavior* w : LiveWorkers()) {
        snapshots.push_back({w->transform().position(), w->transform().rotation(), w->PileCount()});
        w->Disable();
    }
    workers_.clear();
    const std::vector<WorkerType>& list = stage->workers;
    std::size_t working = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        WorkerBehavior* worker = TakeWorker(list[i], *stage);
        if (!worker) continue;
        if (IsIdleType(list[i])) {
            SeatCandidate(*worker, i);
        } else {
            const std::size_t k = working++;
            ReturnToContainer(*worker);
            // Old places are handed out by index: with two old workers and three working slots,
            // slots 0 and 1 take over the old places and slot 2 starts at active spawn point 2. An
            // idle slot leaves the snapshot of its index unused.
            if (i < snapshots.size()) {
                worker->Spawn(snapshots[i].position, false);
                worker->PlayUpgradeParticle();
                worker->transform().SetRotation(snapshots[i].rotation);
                ShowUpgradeText(*worker, *stage);
                // The new worker takes over the size of the old pile, for example 3; the resource
                // is set before filling so that the crew's current kind is in place.
                if (snapshots[i].pileCount > 0) {
                    worker->SetInResource(inResource_);
                    worker->FillStorage(snapshots[i].pileCount);
                }
            } else {
                Engine::Transform* point = k < activeWorkersSpawnPoints.size() ? activeWorkersSpawnPoints[k].get() : nullptr;
                if (!point) Engine::Debug::LogError("[Workers]: '{}' has no active spawn point {}", gameObject().name(), k);
                worker->Spawn(point ? point->position() : transform().position(), false);
                worker->PlayUpgradeParticle();
                worker->transform().SetRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
                ShowUpgradeText(*worker, *stage);
            }
        }
        workers_.push_back(worker);
    }
    if (GameplayLayerBehavior* layer = gameplayLayer_.get(); layer && layer->DockNumber() == 0) layer->SetDockNumber(1);
    FinishUpgrade();
}

// Newly taken workers have not been told of the running effects, so both are applied again to the
// whole crew, including members kept by a promotion. Listeners are called after that and see the
// finished crew.
void WorkersManager::FinishUpgrade() {
    if (isCoffeeEffectActive_)
        for (WorkerBehavior* w : LiveWorkers()) w->StartCoffeeEffect();
    ApplySpeedBoost(speedBoostValue_);
    OnWorkersUpgradedCallback.Invoke();
    if (PierWorkersUpdate* upgrade = WorkersUpgrade()) AnalyticsController::OnWorkerUpgraded(upgradeType, upgrade->UpgradeLevel());
}

// Call it after Spawn, as the text is placed relative to the worker's current position. Without
// settings or a controller no text appears.
void WorkersManager::ShowUpgradeText(WorkerBehavior& worker, const PierWorkersCase& stage) {
    const auto& settings = UpgradesFloatingText::Settings();
    if (!settings || !FloatingTextController::Instance()) return;
    FloatingTextController::SpawnFloatingText(UpgradesFloatingText::TEXT_HASH(), settings->workerUpgradeMessage,
                                              worker.transform().position() + stage.upgradeTextOffset);
}

void WorkersManager::ReturnToContainer(WorkerBehavior& worker) {
    std::shared_ptr<Pool> pool = PoolFor(worker.Type());
    worker.transform().SetParent(pool ? pool->ObjectsContainer() : PoolManager::ObjectsContainerTransform(), true);
}

void WorkersManager::StartCoffeeEffect() {
    // The flag is kept so that FinishUpgrade can start the effect on workers hired later.
    isCoffeeEffectActive_ = true;
    for (WorkerBehavior* w : LiveWorkers()) w->StartCoffeeEffect();
}

void WorkersManager::CompleteCoffeeEffect() {
    isCoffeeEffectActive_ = false;
    for (WorkerBehavior* w : LiveWorkers()) w->CompleteCoffeeEffect();
}

void WorkersManager::ApplySpeedBoost(float boostValue) {
    speedBoostValue_ = boostValue;
    for (WorkerBehavior* w : LiveWorkers()) w->ApplySpeedBoost(boostValue);
}

void WorkersManager::UpdateResource(ResourceType type) {
    inResource_ = type;
    for (WorkerBehavior* w : LiveWorkers()) {
        w->SetInResource(type);
        EntityStorageBehavior* s = w->Storage();
        // A worker holding fillets has the new kind set as well, but its present stack is not
        // refilled here.
        if (s && s->CurrentResourceType() != ResourceType::Fish_Fillet) w->RefillStorageWithNewResource();
    }
}

// The type is not stored: workers hired later are initialised with their stage's requiredProduct.
void WorkersManager::SetWorkersRequiredProduct(ResourceType type) {
    for (WorkerBehavior* w : LiveWorkers())
        if (EntityStorageBehavior* s = w->Storage()) s->requiredResource = type;
}

int WorkersManager::GetWorkersAmount() const {
    int amount = 0;
    for (WorkerBehavior* w : LiveWorkers())
        if (w->State() == WorkerState::Working) ++amount;
    return amount;
}

void WorkersManager::OnWorkerUpgradeActivated() {
    for (WorkerBehavior* w : LiveWorkers()) {
        if (w->State() != WorkerState::Idle) continue;
        if (Engine::GameObject* model = ModelOf(*w)) {
            model->SetActive(true);
            GrowIn(model->transform());
        }
        // Ends after the first seated candidate, even if it has no model to show.
        return;
    }
}

void WorkersManager::OnWorkerUpgradeDisabled() {
    for (WorkerBehavior* w : LiveWorkers())
        if (w->State() == WorkerState::Idle)
            if (Engine::GameObject* model = ModelOf(*w)) model->SetActive(false);
}

void WorkersManager::Clear() {
    // Detached first, so that a purchase no longer brings in a new crew while this one is put
    // away.
    Unsubscribe();
    for (WorkerBehavior* w : LiveWorkers()) {
        ReturnToContainer(*w);
        w->Disable();
    }
    workers_.clear();
    for (auto& [type, pool] : workerPools_)
        if (pool) pool->ReturnToPoolEverything();
}

void WorkersManager::StopWorkers() {
    for (WorkerBehavior* w : LiveWorkers()) w->StopNavMeshAgent();
}

void WorkersManager::StartWorkers() {
    // Seated candidates keep their agent off: they stay on their seats.
    for (WorkerBehavior* w : LiveWorkers())
        if (w->State() == WorkerState::Working) w->Activate();
}

void WorkersManager::PlayWaveAnimation() {
    // Walks workers_ itself rather than LiveWorkers, so the index given to Wave does not shift
    // when an earlier worker is destroyed. Workers of other classes do not wave.
    for (std::size_t i = 0; i < workers_.size(); ++i)
        if (auto* simple = dynamic_cast<SimpleWorkerBehavior*>(workers_[i].get())) simple->Wave(static_cast<int>(i));
}

void WorkersManager::PlayWorkersSpawnAnimation() {
    for (WorkerBehavior* w : LiveWorkers()) GrowIn(w->transform());
}

// The objects are only switched off; they stay in workers_, and returning them to their pools is
// left to Clear.
void WorkersManager::DisableWorkers() {
    for (WorkerBehavior* w : LiveWorkers()) w->gameObject().SetActive(false);
}

void WorkersManager::Reflect(Engine::TypeBuilder<WorkersManager>& t) {
    t.Field("upgradeType", &WorkersManager::upgradeType)
        .Field("workerSpawnerPoints", &WorkersManager::workerSpawnerPoints)
        .Field("activeWorkersSpawnPoints", &WorkersManager::activeWorkersSpawnPoints);
}

}  // namespace Orvane::Kelporia
