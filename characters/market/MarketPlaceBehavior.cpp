/*
 * Runs the market: its stalls, converter machine, counter, crew and customers. Init binds upgrades
 * and zones, then puts the dock and the converter part into their open or closed state. The two
 * open independently, so OnDockOpened and OnObjectUnlocked each handle their own event during play
 * and share the same spawn helpers. EnableNavMeshComponents starts customers and crew once the
 * navigation mesh exists. Converter holds the current machine, and an upgrade replaces that object
 * while carrying its output count over. Customers ask here for a stall index and workers for a
 * delivery zone.
 */
#include "characters/market/MarketPlaceBehavior.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "characters/market/MarketCounterBehavior.h"
#include "characters/market/MarketCustomersSpawner.h"
#include "characters/market/StallBehavior.h"
#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Tween.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/level/NavMeshInitialiser.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/PrefabUpgrade.h"
#include "port/upgrades/StallUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "progression/ui/FloatingTextController.h"
#include "progression/ui/UpgradesFloatingText.h"
#include "resources/converters/ConverterBehavior.h"
#include "resources/items/ResourceData.h"

namespace Orvane::Kelporia {

namespace {

const Engine::Vector3 SPEED_TEXT_OFFSET{0, 7, 0};
const Engine::Vector3 STORAGE_TEXT_OFFSET{0, 6, 0};

ResourceType TypeOf(const ResourceData* data) { return data ? data->type : ResourceType::None; }

// The price of the stage on offer next; nothing to pay for a missing or premium one.
int NextPrice(BaseUpgrade* upgrade) {
    const BaseUpgradeStage* next = upgrade ? upgrade->NextStage() : nullptr;
    return next && !next->isPremium ? next->price : 0;
}

}  // namespace

Engine::Vector3 MarketPlaceBehavior::CounterPosition() const {
    const MarketCounterBehavior* c = counter.get();
    return c ? c->CounterPosition() : transform().position();
}

Engine::Vector3 MarketPlaceBehavior::ConverterPosition() const {
    const Engine::Transform* at = converterPosition.get();
    return at ? at->position() : transform().position();
}

void MarketPlaceBehavior::Init(const PierData* data, PierBehavior* pierBehavior, const ResourceData* convertedResourceData,
                               bool isOpened) {
    SetPierData(data);
    pier = pierBehavior;
    IsDockOpened = isOpened;
    convertedResource = convertedResourceData;
    InitMoneyData();
    // Sets the upgrade types that the purchase zones below are initialised with, so it has to run
    // before them.
    InitUpgrades();
    for (StallCase& slot : stalls) slot.Init(this);

    WorkersManager* crew = marketWorkersManager.get();
    if (UpgradePurchaseZoneBehavior* zone = marketWorkersUpgradePoint.get()) {
        if (crew) {
            // The crew is connected before the zone is initialised, so an event raised during
            // Initialise still reaches it.
            zone->OnActivated.Add(crew, &WorkersManager::OnWorkerUpgradeActivated);
            zone->OnDisabled.Add(crew, &WorkersManager::OnWorkerUpgradeDisabled);
        }
        zone->Initialise(marketWorkersUpgradeType);
    }
    if (UpgradePurchaseZoneBehavior* zone = converterUpgradePoint.get()) zone->Initialise(converterUpgradeType);
    if (crew) crew->UpdateResource(TypeOf(convertedResource));
    if (pierBehavior) coffeePoint = pierBehavior->coffeePointBehavior;
    if (MarketCounterBehavior* c = counter.get()) c->Init(moneyStack.get());

    // A closed dock skips the converter check altogether; OnDockOpened makes it later. No
    // customers or workers start from Init in either case, since they are left to
    // EnableNavMeshComponents.
    if (!IsDockOpened) {
        InitDockClosed();
        return;
    }
    if (ExperienceController::IsItemUnlocked(converterPartLockedByXPType)) {
        InitConverterPartOpened();
    } else {
        InitConverterPartLockedByLevel();
    }
    InitDockOpened();
}

void MarketPlaceBehavior::InitUpgrades() {
    const int level = LevelController::LevelNumber();
    marketWorkersUpgradeType = SeaportBehavior::GetUpgradeByName("MarketWorkers", level, DockNumber(), 1);
    converterUpgradeType = SeaportBehavior::GetUpgradeByName("MarketConverter", level, DockNumber(), 1);
    marketWorkersUpgrade = UpgradesController::GetUpgrade<PierWorkersUpdate>(marketWorkersUpgradeType);
    // The old handler is taken off while converterUpgrade still points to the upgrade it was added
    // to. Without this, running Init again would leave two handlers, and one upgrade would replace
    // the machine twice.
    if (converterUpgrade && converterUpgradedConnection) converterUpgrade->OnUpgraded.Remove(converterUpgradedConnection);
    converterUpgradedConnection = {};
    converterUpgrade = UpgradesController::GetUpgrade<PrefabUpgrade>(converterUpgradeType);
    if (WorkersManager* crew = marketWorkersManager.get()) crew->upgradeType = marketWorkersUpgradeType;
    if (converterUpgrade)
        converterUpgradedConnection = converterUpgrade->OnUpgraded.Add(this, &MarketPlaceBehavior::OnConverterUpgraded);
    converterPartLockedByXPType = SeaportBehavior::GetLockedByXPValueByName("FishCanMarket", level, DockNumber(), 1);
    if (LockedByXPIndicator* badge = converterLockedByXpIndicator.get()) badge->Init(this, converterPartLockedByXPType);
}

void MarketPlaceBehavior::SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void MarketPlaceBehavior::InitDockClosed() {
    IsDockOpened = false;
    if (LockedByXPIndicator* badge = converterLockedByXpIndicator.get()) SetActive(&badge->gameObject(), false);
    if (EntityStorageExtractorBehavior* zone = fishIntoConverterExtractor.get()) SetActive(&zone->gameObject(), false);
    if (MarketCounterBehavior* c = counter.get()) {
        // The counter's parent is switched when there is one, which takes everything beneath it
        // along. InitDockOpened picks its object the same way, so both act on the same one.
        Engine::Transform* parent = c->transform().parent();
        SetActive(parent ? &parent->gameObject() : &c->gameObject(), false);
    }
    for (StallCase& slot : stalls)
        if (EntityStorageExtractorBehavior* zone = slot.productIntoStallExtractor.get()) SetActive(&zone->gameObject(), false);
}

void MarketPlaceBehavior::InitDockOpened() {
    IsDockOpened = true;
    // Slot 0 depends on the dock alone; the slots from 1 up are spawned with the converter part.
    if (!stalls.empty()) stalls[0].SpawnStall();
    if (MarketCounterBehavior* c = counter.get()) {
        Engine::Transform* parent = c->transform().parent();
        SetActive(parent ? &parent->gameObject() : &c->gameObject(), true);
    }
}

void MarketPlaceBehavior::InitConverterPartLockedByLevel() {
    IsConverterUnlocked = false;
    if (LockedByXPIndicator* badge = converterLockedByXpIndicator.get()) SetActive(&badge->gameObject(), true);
    if (EntityStorageExtractorBehavior* zone = fishIntoConverterExtractor.get()) SetActive(&zone->gameObject(), false);
    // Starts at 1 because the raw-fish stall stays usable while the converter part is locked.
    for (std::size_t i = 1; i < stalls.size(); ++i)
        if (EntityStorageExtractorBehavior* zone = stalls[i].productIntoStallExtractor.get()) SetActive(&zone->gameObject(), false);
}

void MarketPlaceBehavior::InitConverterPartOpened() {
    IsConverterUnlocked = true;
    if (LockedByXPIndicator* badge = converterLockedByXpIndicator.get()) SetActive(&badge->gameObject(), false);
    SpawnMarkets();
    SpawnConverter();
}

void MarketPlaceBehavior::SpawnMarkets() {
    for (std::size_t i = 1; i < stalls.size(); ++i) stalls[i].SpawnStall();
}

// Builds the machine from the upgrade's current stage, at the converter marker or else at the
// market's own transform, and makes it a child of the market. When no usable machine results,
// Converter keeps the value it had, which is why ReplaceConverter clears it beforehand.
void MarketPlaceBehavior::SpawnConverter() {
    PrefabStage* stage = converterUpgrade ? converterUpgrade->GetCurrentStage() : nullptr;
    if (!stage || stage->Prefab().empty()) {
        Engine::Debug::LogError("[Market]: Converter upgrade {} has no machine for its stage", UpgradeTypeName(converterUpgradeType));
        return;
    }
    const Engine::Transform* at = converterPosition.get();
    Engine::GameObject* go = Engine::Instantiate(stage->Prefab(), at ? at->position() : transform().position(),
                                                 at ? at->rotation() : transform().rotation(), &transform());
    ConverterBehavior* machine = go ? go->GetComponent<ConverterBehavior>() : nullptr;
    if (!machine) {
        Engine::Debug::LogError("[Market]: The machine of {} has no ConverterBehavior", UpgradeTypeName(converterUpgradeType));
        if (go) DestroyObject(go);
        return;
    }
    Converter = machine;
    // The machine takes in the pier's base kind and puts out the converted kind; without a pier
    // the input kind is None.
    machine->Init(fishIntoConverterExtractor.get(), pier ? pier->BaseResourceType() : ResourceType::None,
                  TypeOf(convertedResource));
    if (auto* zone = dynamic_cast<ResourcePileExtractorBehavior*>(machine->OutExtractor())) {
        SetPileExtractor(zone);
        converterPileExtractor = zone;
        // Crews bound to the old machine's zone move to the new one.
        InvokeOnPileExtractorChanged(zone);
    }
}

void MarketPlaceBehavior::OnDockOpened() {
    InitDockOpened();
    if (ExperienceController::IsItemUnlocked(converterPartLockedByXPType)) {
        // The converter's level came first: its part opens with the dock.
        if (!IsConverterUnlocked) {
            // This path runs when the level was reached while the dock was still closed.
            InitConverterPartOpened();
            // InitDockClosed switched this zone off and InitConverterPartOpened does not touch it,
            // so it is switched on here.
            if (EntityStorageExtractorBehavior* zone = fishIntoConverterExtractor.get()) SetActive(&zone->gameObject(), true);
            // If the mesh is not ready yet, EnableNavMeshComponents spawns the crew later, as
            // IsConverterUnlocked is now set.
            if (NavMeshInitialiser::IsNavMeshCalculated()) SpawnWorkers();
        }
    } else {
        InitConverterPartLockedByLevel();
        if (LockedByXPIndicator* badge = converterLockedByXpIndicator.get()) badge->Show();
    }
    if (NavMeshInitialiser::IsNavMeshCalculated())
        if (MarketCustomersSpawner* spawner = customersSpawner.get()) spawner->StartSpawning(this);
}

void MarketPlaceBehavior::EnableNavMeshComponents() {
    // With the dock closed nothing starts here; OnDockOpened then starts the customers itself,
    // because the mesh is already there.
    if (!IsDockOpened) return;
    if (MarketCustomersSpawner* spawner = customersSpawner.get()) spawner->StartSpawning(this);
    if (IsConverterUnlocked) SpawnWorkers();
}

// After Init the crew is told that its upgrade is disabled unless the buying point is active. This
// brings it in line with the zone even when the zone's events came before the crew was set up. A
// missing zone counts as inactive.
void MarketPlaceBehavior::SpawnWorkers() {
    WorkersManager* crew = marketWorkersManager.get();
    if (!crew) return;
    crew->Init(this);
    const UpgradePurchaseZoneBehavior* zone = marketWorkersUpgradePoint.get();
    if (!zone || !zone->IsBuyingPointActivated()) crew->OnWorkerUpgradeDisabled();
}

void MarketPlaceBehavior::OnObjectUnlocked(LockedByXPItem item) {
    // The item may belong to something else in the level, so only this market's own value opens
    // the part.
    if (item == converterPartLockedByXPType) OpenConveyorPart();
}

// Opens the converter part during play when its level is reached. Unlike InitConverterPartOpened,
// it also spawns the crew, plays the spawn effects and switches on the fish zone. The effects are
// skipped when SpawnConverter left no machine.
void MarketPlaceBehavior::OpenConveyorPart() {
    IsDockOpened = true;
    IsConverterUnlocked = true;
    SpawnMarkets();
    SpawnConverter();
    SpawnWorkers();
    if (ConverterBehavior* machine = Converter.get()) {
        machine->PlaySpawnAnimation();
        machine->PlaySpawnParticle();
    }
    if (EntityStorageExtractorBehavior* zone = fishIntoConverterExtractor.get()) SetActive(&zone->gameObject(), true);
    if (LockedByXPIndicator* badge = converterLockedByXpIndicator.get()) SetActive(&badge->gameObject(), false);
    // Requested after the stalls and the machine have been placed, so that the update can take
    // them into account.
    LevelController::UpdateNavmesh();
    AnalyticsController::OnConverterUpgraded(converterUpgradeType, converterUpgrade ? converterUpgrade->UpgradeLevel() : 0);
}

// Passes a new converted kind to everything that depends on it. Customers come last, because they
// are re-targeted to whatever stalls stand in the slots after the slots have been updated.
void MarketPlaceBehavior::UpdateResource(const ResourceData* resource) {
    convertedResource = resource;
    if (WorkersManager* crew = marketWorkersManager.get()) crew->UpdateResource(TypeOf(resource));
    if (ConverterBehavior* machine = Converter.get())
        machine->UpdateResources(pier ? pier->BaseResourceType() : ResourceType::None, TypeOf(resource));
    for (StallCase& slot : stalls) slot.UpdateResource();
    if (MarketCustomersSpawner* spawner = customersSpawner.get()) spawner->OnMarketUpdated();
}

// Forwards the exchange to the machine and the standing stalls only; convertedResource, the crew
// and the customers stay as they are, unlike in UpdateResource.
void MarketPlaceBehavior::SwapResources(ResourceType newType, ResourceType prevType) {
    if (ConverterBehavior* machine = Converter.get()) machine->SwapResources(newType, prevType);
    for (StallCase& slot : stalls)
        if (StallBehavior* stall = slot.Stall.get()) stall->SwapResources(newType, prevType);
}

void MarketPlaceBehavior::StartCoffeeEffect() {
    if (WorkersManager* crew = marketWorkersManager.get()) crew->StartCoffeeEffect();
}

void MarketPlaceBehavior::CompleteCoffeeEffect() {
    if (WorkersManager* crew = marketWorkersManager.get()) crew->CompleteCoffeeEffect();
}

void MarketPlaceBehavior::OnConverterUpgraded() {
    AnalyticsController::OnConverterUpgraded(converterUpgradeType, converterUpgrade ? converterUpgrade->UpgradeLevel() : 0);
    // The callbacks run after this method has returned, so they hold a handle rather than a raw
    // pointer; if the market is destroyed during the camera move, the replacement is dropped.
    Engine::Handle<MarketPlaceBehavior> self(this);
    const ConverterBehavior* machine = Converter.get();
    const Engine::Vector3 at = machine ? machine->transform().position() : ConverterPosition();
    // The swap happens in view: with a hold of 2.2 seconds and a delay of 0.2, about 2 seconds are
    // left to see the new machine.
    TutorialCamera::Focus(
        at, CONVERTER_FOCUS_TIME, {},
        [self] {
            Tween::DelayedCall(CONVERTER_REPLACE_DELAY, [self] {
                if (MarketPlaceBehavior* mp = self.get()) mp->ReplaceConverter();
            });
        },
        {}, true);
}

// Swaps the machine for the one of the current stage. With no machine standing, it still spawns
// one if the part is unlocked, and does nothing if it is locked.
void MarketPlaceBehavior::ReplaceConverter() {
    int count = 0;
    if (ConverterBehavior* old = Converter.get()) {
        // Has to be read before Clear. If 6 goods lay in the old output, the new machine is filled
        // with 6.
        count = old->OutStorageCount();
        old->Clear();
        DestroyObject(&old->gameObject());
    } else if (!IsConverterUnlocked) {
        return;
    }
    // Cleared first so that a failed spawn leaves null, and the check below does not pick up the
    // machine just destroyed.
    Converter = nullptr;
    SpawnConverter();
    ConverterBehavior* machine = Converter.get();
    if (!machine) return;
    if (count > 0) machine->FillOutStorage(count);
    if (const auto& settings = UpgradesFloatingText::Settings()) {
        const Engine::Vector3 at = machine->transform().position();
        FloatingTextController::SpawnFloatingText(UpgradesFloatingText::TEXT_HASH(), settings->converterSpeedUpgradeMessage,
                                                  at + SPEED_TEXT_OFFSET);
        // The text and the position are copied into the delayed call, so it needs neither the
        // settings nor the machine when it runs 0.8 seconds later.
        const std::string second = settings->converterStorageUpgradeMessage;
        Tween::DelayedCall(SECOND_TEXT_DELAY, [second, at] {
            FloatingTextController::SpawnFloatingText(UpgradesFloatingText::TEXT_HASH(), second, at + STORAGE_TEXT_OFFSET);
        });
    }
    machine->PlaySpawnAnimation();
    machine->PlaySpawnParticle();
}

StallBehavior* MarketPlaceBehavior::StallAt(std::size_t index) const {
    return index < stalls.size() ? stalls[index].Stall.get() : nullptr;
}

// An empty slot or an index past the end counts as locked, so callers may ask for slot 2 in a
// market with fewer slots.
bool MarketPlaceBehavior::IsStallUnlocked(std::size_t index) const {
    const StallBehavior* stall = StallAt(index);
    return stall && stall->IsUnlocked();
}

// While the converter part is locked, every customer goes to stall 0. Once the third stall is
// unlocked, one of the three is drawn at random regardless of stock. Otherwise a coin toss picks
// between two rules: one looks at stall 1 alone, the other weighs the stock of stall 0 first.
int MarketPlaceBehavior::GetIndexOfAwailableStall() {
    if (!IsConverterUnlocked) return 0;
    int choice = 0;
    if (IsStallUnlocked(2)) {
        choice = Engine::Random::Range(0, 3);
    } else if (Engine::Random::Range(0, 2) == 1) {
        const StallBehavior* s1 = StallAt(1);
        // Stall 1 needs to be more than a fifth full: with a capacity of 20, 4 goods send the
        // customer to stall 0 and 5 to stall 1.
        choice = s1 && s1->StorageCount() > 0.2f * s1->StorageCapacity() ? 1 : 0;
    } else {
        const StallBehavior* s0 = StallAt(0);
        const StallBehavior* s1 = StallAt(1);
        // Stall 0 wins here only when more than half full, so 11 of 20 is enough and 10 is not.
        // Below that, any stock at all in stall 1 draws the customer there.
        if (s0 && s0->StorageCount() > 0.5f * s0->StorageCapacity()) {
            choice = 0;
        } else if (s1 && s1->StorageCount() > 0) {
            choice = 1;
        } else if (s1 && s1->GetAmountOfOcupiedPositions() == 0) {
            // An empty stall 1 still gets a customer when none of its places is taken; if someone
            // already waits there, the choice falls back to stall 0.
            choice = 1;
        } else {
            choice = 0;
        }
    }
    // A slot without a stall object sends the customer to the raw-fish stall.
    return StallAt(static_cast<std::size_t>(choice)) ? choice : 0;
}

void MarketPlaceBehavior::DestroyObject(Engine::GameObject* object) {
    if (object) object->world().Destroy(object);
}

void MarketPlaceBehavior::RemoveWorkerFromPileExtractor(WorkerBehavior* worker) {
    if (ConverterBehavior* machine = Converter.get()) machine->RemoveWorkerFromExtractor(worker);
}

// Slot 0 is never a target, because the converter's goods belong to the slots after it. With the
// third stall unlocked, a random draw splits deliveries between slots 1 and 2 without looking at
// how full they are; room is the question HasAvailableExtractor answers.
EntityStorageExtractorBehavior* MarketPlaceBehavior::GetBestTargetExtractor(WorkerBehavior*) {
    if (stalls.size() < 2) return nullptr;
    if (IsStallUnlocked(2)) return stalls[Engine::Random::Range(0, 2) == 0 ? 1 : 2].productIntoStallExtractor.get();
    return stalls[1].productIntoStallExtractor.get();
}

bool MarketPlaceBehavior::HasAvailableExtractor(WorkerBehavior*) {
    const auto open = [this](std::size_t i) {
        const EntityStorageExtractorBehavior* zone = i < stalls.size() ? stalls[i].productIntoStallExtractor.get() : nullptr;
        return zone && zone->IsAvailableAndNotFull();
    };
    // Tests the same slots GetBestTargetExtractor can return: slot 1 in any case, slot 2 only once
    // its stall is unlocked.
    return open(1) || (IsStallUnlocked(2) && open(2));
}

UpgradePurchaseZoneBehavior* MarketPlaceBehavior::GetClosestUpgradePoint() const {
    const Engine::Vector3 player = PlayerBehavior::Position();
    UpgradePurchaseZoneBehavior* best = nullptr;
    float bestDistance = 0;
    const auto consider = [&](UpgradePurchaseZoneBehavior* zone) {
        if (!zone) return;
        const float d = glm::distance(zone->transform().position(), player);
        // The first zone found is taken whatever its distance. The strict comparison means that on
        // a tie the earlier one stays, in the order converter, workers, stalls. The result is null
        // when no zone is set.
        if (!best || d < bestDistance) {
            best = zone;
            bestDistance = d;
        }
    };
    consider(converterUpgradePoint.get());
    consider(marketWorkersUpgradePoint.get());
    for (const StallCase& slot : stalls) consider(slot.stallUpgradePoint.get());
    return best;
}

// A closed dock answers 0, while an open one never answers less than 1. Next prices of 300 and 120
// beside a premium stage, which counts as 0, give 300; when every upgrade yields 0, the answer is
// MIN_UPGRADE_PRICE.
int MarketPlaceBehavior::GetTheMostExpenciveUpgradePrice() const {
    if (!IsDockOpened) return 0;
    int highest = std::max(NextPrice(converterUpgrade), NextPrice(marketWorkersUpgrade));
    for (const StallCase& slot : stalls) highest = std::max(highest, NextPrice(slot.Upgrade));
    return highest < 1 ? MIN_UPGRADE_PRICE : highest;
}

void MarketPlaceBehavior::OnDisable() {
    if (MarketCounterBehavior* c = counter.get()) c->Clear();
}

void MarketPlaceBehavior::OnDestroy() {
    // The upgrade belongs to the registry and can outlive this market, so a handler left behind
    // would be called on a destroyed object.
    if (converterUpgrade && converterUpgradedConnection) converterUpgrade->OnUpgraded.Remove(converterUpgradedConnection);
    converterUpgradedConnection = {};
    for (StallCase& slot : stalls) slot.Release();
}

void MarketPlaceBehavior::Reflect(Engine::TypeBuilder<MarketPlaceBehavior>& t) {
    // The layer's own fields are registered first. State that Init and the spawn helpers build,
    // such as Converter and the upgrade types, is not registered.
    t.Base<GameplayLayerBehavior>()
        .Field("marketWorkersManager", &MarketPlaceBehavior::marketWorkersManager)
        .Field("converterPosition", &MarketPlaceBehavior::converterPosition)
        .Field("fishIntoConverterExtractor", &MarketPlaceBehavior::fishIntoConverterExtractor)
        .Field("converterUpgradePoint", &MarketPlaceBehavior::converterUpgradePoint)
        .Field("marketWorkersUpgradePoint", &MarketPlaceBehavior::marketWorkersUpgradePoint)
        .Field("converterLockedByXpIndicator", &MarketPlaceBehavior::converterLockedByXpIndicator)
        .Field("customersSpawner", &MarketPlaceBehavior::customersSpawner)
        .Field("counter", &MarketPlaceBehavior::counter)
        .Field("stalls", &MarketPlaceBehavior::stalls);
}

}  // namespace Orvane::Kelporia
