/*
 * Runs a food place where a converter turns the pier's base resource into fillets, a chef bar
 * turns fillets into dishes, and workers carry both onwards. Init stores the setup and resolves
 * the upgrades, then opening places the two machines from their current upgrade stages. A bought
 * upgrade moves the camera and swaps the machine, carrying its stock across. For workers,
 * GetSourcePileExtractor picks a loop and stores it on the worker; the target, availability and
 * limit queries then read that loop, so it has to run before them.
 */
#include "characters/foodplace/FoodPlaceBehavior.h"

#include <glm/geometric.hpp>

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/ChefConverterBehavior.h"
#include "characters/foodplace/FoodPlaceCustomerBehavior.h"
#include "characters/foodplace/FoodPlaceCustomersSpawner.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "framework/tween/Tween.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/PrefabUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/ui/UpgradesFloatingText.h"
#include "resources/carried/EntityStorageBehavior.h"
#include "resources/items/ResourceData.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Orvane::Kelporia {

namespace {

// Offsets from the upgraded machine. In both pairs the speed text sits 1 unit higher than the
// storage text, so the two lines don't overlap.
const Engine::Vector3 CHEF_BAR_SPEED_TEXT_OFFSET{-2, 4.5f, 1};
const Engine::Vector3 CHEF_BAR_STORAGE_TEXT_OFFSET{-2, 3.5f, 1};
const Engine::Vector3 CONVERTER_SPEED_TEXT_OFFSET{0, 9.5f, 0};
const Engine::Vector3 CONVERTER_STORAGE_TEXT_OFFSET{0, 8.5f, 0};

// The price of the stage on offer next; nothing to pay for a missing or premium one.
int NextPrice(BaseUpgrade* upgrade) {
    const BaseUpgradeStage* next = upgrade ? upgrade->NextStage() : nullptr;
    return next && !next->isPremium ? next->price : 0;
}

void SetRequired(WorkerBehavior* worker, ResourceType type) {
    // A missing worker, or one without a storage, is skipped.
    if (EntityStorageBehavior* s = worker ? worker->Storage() : nullptr) s->requiredResource = type;
}

}  // namespace

ResourceType FoodPlaceBehavior::DishType() const { return dishResource ? dishResource->type : ResourceType::None; }

// Falls back to the food place's own position when no marker is set; the camera uses this when the
// bar is not placed yet.
Engine::Vector3 FoodPlaceBehavior::ChefBarPosition() const {
    const Engine::Transform* at = chefBarPosition.get();
    return at ? at->position() : transform().position();
}

Engine::Vector3 FoodPlaceBehavior::ConverterPosition() const {
    const Engine::Transform* at = converterPosition.get();
    return at ? at->position() : transform().position();
}

void FoodPlaceBehavior::Init(const PierData* data, PierBehavior* owner, const ResourceData* dish, bool isOpened) {
    pierData = data;
    pier = owner;
    IsOpened = isOpened;
    dishResource = dish;
    InitMoneyData();
    // Must come after dishResource is set and before the zones are initialised, since they are
    // given the upgrade types resolved here.
    InitUpgrades();
    WorkersManager* crew = foodPlaceWorkersManager.get();
    if (UpgradePurchaseZoneBehavior* zone = foodPlaceWorkersUpgradePoint.get()) {
        // The pier may set the food place up again (a reload of the level): bind the crew once.
        if (crew && !zonesBound) {
            // The handlers are added ahead of Initialise, so an event raised during that call
            // would already reach the crew.
            zone->OnActivated.Add(crew, &WorkersManager::OnWorkerUpgradeActivated);
            zone->OnDisabled.Add(crew, &WorkersManager::OnWorkerUpgradeDisabled);
        }
        zone->Initialise(foodPlaceWorkersUpgradeType);
    }
    zonesBound = true;
    if (UpgradePurchaseZoneBehavior* zone = chefBarUpgradePoint.get()) zone->Initialise(chefBarUpgradeType);
    if (UpgradePurchaseZoneBehavior* zone = converterUpgradePoint.get()) zone->Initialise(converterUpgradeType);
    if (crew) crew->UpdateResource(DishType());
    if (owner) coffeePoint = owner->coffeePointBehavior;
    if (MoneyStackBehaviour* stack = moneyStack.get()) stack->gameObject().SetActive(isOpened);
    // While the place is closed both intake zones are switched off. They are handed to the
    // machines when those are spawned.
    if (EntityStorageExtractorBehavior* zone = intoConverterExtractor.get(); zone && !isOpened) zone->gameObject().SetActive(false);
    if (EntityStorageExtractorBehavior* zone = ingredientsExtractor.get(); zone && !isOpened) zone->gameObject().SetActive(false);
    if (isOpened) ActivateInteractables();
}

void FoodPlaceBehavior::InitUpgrades() {
    // Has to run before the upgrade pointers below are overwritten, because removing a handler
    // needs the upgrade it was added to. Without it, a second Init would leave two handlers and
    // one purchase would replace the machine twice.
    Unsubscribe();
    const int level = LevelController::LevelNumber();
    foodPlaceWorkersUpgradeType = SeaportBehavior::GetUpgradeByName("FoodPlaceWorkers", level, DockNumber(), 1);
    converterUpgradeType = SeaportBehavior::GetUpgradeByName("FoodPlaceConverter", level, DockNumber(), 1);
    chefBarUpgradeType = SeaportBehavior::GetUpgradeByName("FoodPlace", level, DockNumber(), 1);
    foodPlaceWorkersUpgrade = UpgradesController::GetUpgrade<PierWorkersUpdate>(foodPlaceWorkersUpgradeType);
    converterUpgrade = UpgradesController::GetUpgrade<PrefabUpgrade>(converterUpgradeType);
    chefBarUpgrade = UpgradesController::GetUpgrade<PrefabUpgrade>(chefBarUpgradeType);
    if (WorkersManager* crew = foodPlaceWorkersManager.get()) crew->upgradeType = foodPlaceWorkersUpgradeType;
    // The connection is kept so that Unsubscribe can remove exactly this handler later.
    if (converterUpgrade)
        converterUpgradedConnection = converterUpgrade->OnUpgraded.Add(this, &FoodPlaceBehavior::OnConverterUpgraded);
    if (chefBarUpgrade) chefBarUpgradedConnection = chefBarUpgrade->OnUpgraded.Add(this, &FoodPlaceBehavior::OnFoodChefUpgraded);
}

void FoodPlaceBehavior::Unsubscribe() {
    if (converterUpgrade && converterUpgradedConnection) converterUpgrade->OnUpgraded.Remove(converterUpgradedConnection);
    if (chefBarUpgrade && chefBarUpgradedConnection) chefBarUpgrade->OnUpgraded.Remove(chefBarUpgradedConnection);
    // Clearing both connections makes a repeated call harmless, for example OnDestroy after an
    // earlier Unsubscribe.
    converterUpgradedConnection = {};
    chefBarUpgradedConnection = {};
}

void FoodPlaceBehavior::ActivateInteractables() {
    if (MoneyStackBehaviour* stack = moneyStack.get()) stack->gameObject().SetActive(true);
    // Placed once: opening again keeps the machines and what they hold.
    if (!chefBar.get()) SpawnChefBar();
    if (!converter.get()) SpawnConverter();
}

// Opens a place that was set up closed. IsOpened also lets EnableNavMeshComponents start the crew
// and the customers.
void FoodPlaceBehavior::OnOpened() {
    IsOpened = true;
    ActivateInteractables();
}

// Places the prefab of the upgrade's current stage as a child of the food place, at the marker or,
// without one, at the place's own position and rotation. Returns null and logs an error if there
// is no stage or its prefab is empty.
Engine::GameObject* FoodPlaceBehavior::SpawnMachine(PrefabUpgrade* upgrade, UpgradeType type, Engine::Transform* at) {
    PrefabStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage || stage->Prefab().empty()) {
        Engine::Debug::LogError("[Food Place]: Upgrade {} has no machine for its stage", UpgradeTypeName(type));
        return nullptr;
    }
    return Engine::Instantiate(stage->Prefab(), at ? at->position() : transform().position(),
                               at ? at->rotation() : transform().rotation(), &transform());
}

void FoodPlaceBehavior::SpawnChefBar() {
    Engine::GameObject* go = SpawnMachine(chefBarUpgrade, chefBarUpgradeType, chefBarPosition.get());
    ChefBarBehavior* bar = go ? go->GetComponent<ChefBarBehavior>() : nullptr;
    if (!bar) {
        // A prefab without the expected component is destroyed so that no dead object stays in the
        // scene. chefBar remains null, so the next ActivateInteractables tries again.
        if (go) {
            Engine::Debug::LogError("[Food Place]: The machine of {} has no ChefBarBehavior", UpgradeTypeName(chefBarUpgradeType));
            go->world().Destroy(go);
        }
        return;
    }
    chefBar = bar;
    // The bar takes in fillets, the same kind the converter puts out, and that links the two
    // machines. With no dish set, the product is None and the price 0.
    bar->Init(ingredientsExtractor.get(), ResourceType::Fish_Fillet, DishType(), dishResource ? dishResource->price : 0,
              moneyStack.get());
    // Becomes null if the bar's extractor is of another kind, and GetSourcePileExtractor then
    // returns null for the dish loop.
    ReadyDishSourceExtractor = dynamic_cast<ResourcePileExtractorBehavior*>(bar->DishExtractor());
}

void FoodPlaceBehavior::SpawnConverter() {
    Engine::GameObject* go = SpawnMachine(converterUpgrade, converterUpgradeType, converterPosition.get());
    ChefConverterBehavior* machine = go ? go->GetComponent<ChefConverterBehavior>() : nullptr;
    if (!machine) {
        if (go) {
            Engine::Debug::LogError("[Food Place]: The machine of {} has no ChefConverterBehavior",
                                    UpgradeTypeName(converterUpgradeType));
            go->world().Destroy(go);
        }
        return;
    }
    converter = machine;
    const PierBehavior* owner = pier.get();
    // The raw input is the pier's base resource, or None without a pier; the product is the fillet
    // the bar consumes.
    machine->Init(intoConverterExtractor.get(), owner ? owner->BaseResourceType() : ResourceType::None, ResourceType::Fish_Fillet);
    ReadyIngredientsSourceExtractor = dynamic_cast<ResourcePileExtractorBehavior*>(machine->ProductExtractor());
}

void FoodPlaceBehavior::UpdateResource(const ResourceData* dish) {
    // Stored first because DishType reads it below. A machine spawned later, such as an upgrade's
    // replacement, also picks up the new dish from here.
    dishResource = dish;
    if (WorkersManager* crew = foodPlaceWorkersManager.get()) crew->UpdateResource(DishType());
    if (ChefConverterBehavior* machine = converter.get()) {
        const PierBehavior* owner = pier.get();
        machine->UpdateResources(owner ? owner->BaseResourceType() : ResourceType::None, ResourceType::Fish_Fillet);
    }
    if (ChefBarBehavior* bar = chefBar.get()) {
        bar->InitResources(ResourceType::Fish_Fillet, DishType());
        bar->dishCost = dish ? dish->price : 0;
    }
}

// Passes the exchange on to the placed machines and resets the crew's required product to None.
// dishResource is left alone; UpdateResource is what changes it.
void FoodPlaceBehavior::SwapResources(ResourceType newType, ResourceType prevType) {
    if (ChefConverterBehavior* machine = converter.get()) machine->SwapResources(newType, prevType);
    if (ChefBarBehavior* bar = chefBar.get()) bar->SwapResources(newType, prevType);
    if (WorkersManager* crew = foodPlaceWorkersManager.get()) crew->SetWorkersRequiredProduct(ResourceType::None);
}

void FoodPlaceBehavior::EnableNavMeshComponents() {
    // A closed place starts neither its crew nor its customers, so this has to be called after
    // opening to have an effect.
    if (!IsOpened) return;
    if (WorkersManager* crew = foodPlaceWorkersManager.get()) {
        crew->Init(this);
        const UpgradePurchaseZoneBehavior* zone = foodPlaceWorkersUpgradePoint.get();
        // With no purchase zone, or one whose buying point is not active, the crew gets the same
        // call as when the zone's OnDisabled event fires. It follows Init so that the crew already
        // knows its place.
        if (!zone || !zone->IsBuyingPointActivated()) crew->OnWorkerUpgradeDisabled();
    }
    if (FoodPlaceCustomersSpawner* spawner = customersSpawner.get()) spawner->StartSpawning(this);
}

void FoodPlaceBehavior::StartCoffeeEffect() {
    if (WorkersManager* crew = foodPlaceWorkersManager.get()) crew->StartCoffeeEffect();
}

void FoodPlaceBehavior::CompleteCoffeeEffect() {
    if (WorkersManager* crew = foodPlaceWorkersManager.get()) crew->CompleteCoffeeEffect();
}

void FoodPlaceBehavior::OnFoodChefUpgraded() {
    AnalyticsController::OnFoodPlaceUpgraded(chefBarUpgradeType, chefBarUpgrade ? chefBarUpgrade->UpgradeLevel() : 0);
    // The swap happens in a camera callback, by which time this object may be gone, so a handle is
    // captured and checked instead of `this`. Until then the old machine stays in place and keeps
    // its stock.
    Engine::Handle<FoodPlaceBehavior> self(this);
    const ChefBarBehavior* bar = chefBar.get();
    TutorialCamera::Focus(bar ? bar->transform().position() : ChefBarPosition(), MACHINE_FOCUS_TIME, {},
                          [self] {
                              if (FoodPlaceBehavior* place = self.get()) place->ReplaceMachine(true);
                          },
                          {}, true);
}

void FoodPlaceBehavior::OnConverterUpgraded() {
    AnalyticsController::OnFoodPlaceUpgraded(converterUpgradeType, converterUpgrade ? converterUpgrade->UpgradeLevel() : 0);
    Engine::Handle<FoodPlaceBehavior> self(this);
    const ChefConverterBehavior* machine = converter.get();
    // Focuses on the placed converter, or on its marker if none is placed. The callback passes
    // false to ReplaceMachine, which selects the converter instead of the chef bar.
    TutorialCamera::Focus(machine ? machine->transform().position() : ConverterPosition(), MACHINE_FOCUS_TIME, {},
                          [self] {
                              if (FoodPlaceBehavior* place = self.get()) place->ReplaceMachine(false);
                          },
                          {}, true);
}

void FoodPlaceBehavior::ReplaceMachine(bool isChefBar) {
    ChefWorkplaceBehavior* old = isChefBar ? static_cast<ChefWorkplaceBehavior*>(chefBar.get())
                                           : static_cast<ChefWorkplaceBehavior*>(converter.get());
    // Before the dock opens there is nothing to replace: the new stage is placed at opening.
    if (!old) return;
    // Both counts are read before Clear, which empties the piles. They are all that is carried
    // over: a machine with 4 ingredients and 3 products hands exactly those numbers to its
    // successor.
    const int in = old->InCount();
    const int out = old->OutCount();
    old->Clear();
    old->gameObject().world().Destroy(&old->gameObject());
    if (isChefBar) {
        // The handles are cleared before spawning, so a failed spawn leaves null here and not a
        // link to the destroyed machine or its extractor.
        chefBar = nullptr;
        ReadyDishSourceExtractor = nullptr;
        SpawnChefBar();
    } else {
        converter = nullptr;
        ReadyIngredientsSourceExtractor = nullptr;
        SpawnConverter();
    }
    ChefWorkplaceBehavior* now = isChefBar ? static_cast<ChefWorkplaceBehavior*>(chefBar.get())
                                           : static_cast<ChefWorkplaceBehavior*>(converter.get());
    // Null here means the spawn failed; there is nothing to refill and no text to show.
    if (!now) return;
    if (out > 0) now->FillOutStorage(out);
    // Kinds are not passed along: the spawn above has already initialised the new machine with its
    // resources, and the fill relies on that.
    if (in > 0) now->FillInStorage(in);

    const auto& settings = UpgradesFloatingText::Settings();
    // Without settings the texts are skipped, but the machine has already been swapped and
    // refilled.
    if (!settings) return;
    const Engine::Vector3 first = isChefBar ? CHEF_BAR_SPEED_TEXT_OFFSET : CONVERTER_SPEED_TEXT_OFFSET;
    const Engine::Vector3 second = isChefBar ? CHEF_BAR_STORAGE_TEXT_OFFSET : CONVERTER_STORAGE_TEXT_OFFSET;
    UpgradesFloatingText::SpawnText(settings->sushiChefSpeedUpgradeMessage, settings->sushiChefUpgradeSprite,
                                    settings->sushiChefUpgradeColor, &now->transform(), first);
    Engine::Handle<ChefWorkplaceBehavior> target(now);
    // The second text comes later, so the settings are fetched again and the machine is held by
    // handle. If another upgrade has replaced it by then, the text is dropped.
    Tween::DelayedCall(SECOND_TEXT_DELAY, [target, second] {
        const auto& s = UpgradesFloatingText::Settings();
        ChefWorkplaceBehavior* machine = target.get();
        if (!s || !machine) return;
        UpgradesFloatingText::SpawnText(s->sushiChefStorageUpgradeMessage, s->sushiChefUpgradeSprite, s->sushiChefUpgradeColor,
                                        &machine->transform(), second);
    });
}

// Chooses the worker's next job and returns the pile to fetch from, which may be null if the
// machine is not placed. The Second loop carries dishes from bar to tables, the First carries
// fillets from converter to bar. A null worker gets the same answer with nothing recorded.
ResourcePileExtractorBehavior* FoodPlaceBehavior::GetSourcePileExtractor(WorkerBehavior* worker) {
    const ChefBarBehavior* bar = chefBar.get();
    const EntityStorageExtractorBehavior* intake = ingredientsExtractor.get();
    const bool dishesWanted = bar && bar->OutCount() >= 1 && bar->HasAvailableTableExtractor();
    const bool intakeClosed = !intake || !intake->IsAvailableAndNotFull();
    // Dishes come first whenever one is ready and a table can take it, even if the intake has
    // room. With 0 dishes the choice depends on the intake: room gives the First loop, a full or
    // missing intake the Second.
    if (dishesWanted || intakeClosed) {
        if (worker) {
            worker->SetCurrentLoop(WorkerLoop::Second);
            SetRequired(worker, DishType());
        }
        return ReadyDishSourceExtractor.get();
    }
    if (worker) {
        worker->SetCurrentLoop(WorkerLoop::First);
        SetRequired(worker, ResourceType::Fish_Fillet);
    }
    return ReadyIngredientsSourceExtractor.get();
}

// The delivery end of the loop: tables for the Second, the bar's intake for the First and for a
// null worker. The result can be null.
EntityStorageExtractorBehavior* FoodPlaceBehavior::GetBestTargetExtractor(WorkerBehavior* worker) {
    if (worker && worker->CurrentLoop() == WorkerLoop::Second) {
        ChefBarBehavior* bar = chefBar.get();
        return bar ? bar->GetTableExtractor() : nullptr;
    }
    return ingredientsExtractor.get();
}

// Tests the same target that GetBestTargetExtractor would pick, using the loop already stored on
// the worker.
bool FoodPlaceBehavior::HasAvailableExtractor(WorkerBehavior* worker) {
    if (worker && worker->CurrentLoop() == WorkerLoop::Second) {
        const ChefBarBehavior* bar = chefBar.get();
        return bar && bar->HasAvailableTableExtractor();
    }
    const EntityStorageExtractorBehavior* intake = ingredientsExtractor.get();
    return intake && intake->IsAvailableAndNotFull();
}

// How many items the worker should fetch: what the target still needs, capped by what the worker
// can carry. An intake holding 4 of 10 needs 6, and a worker with capacity 3 is told 3.
int FoodPlaceBehavior::GetTargetRequirementLimit(WorkerBehavior* worker) {
    ChefBarBehavior* bar = chefBar.get();
    int n = 0;
    if (worker && worker->CurrentLoop() == WorkerLoop::Second) {
        FoodPlaceTable* table = bar ? bar->GetTargetTable() : nullptr;
        const FoodPlaceCustomerBehavior* customer = table ? table->Customer() : nullptr;
        // With no bar, table or customer the need is unknown, so the answer is 1.
        if (!customer) return 1;
        n = customer->WaitingForFoodAmount();
    } else {
        n = bar ? bar->InMaxCount() - bar->InCount() : 0;
    }
    // A need of zero or less, such as a full intake, still gives 1. This returns before the cap by
    // carrying capacity.
    if (n < 1) return 1;
    const EntityStorageBehavior* carried = worker ? worker->Storage() : nullptr;
    return carried ? std::min(n, carried->Capacity()) : n;
}

// Both machines are told, as the call doesn't say at which one's extractor the worker is
// registered.
void FoodPlaceBehavior::RemoveWorkerFromPileExtractor(WorkerBehavior* worker) {
    if (ChefConverterBehavior* machine = converter.get()) machine->RemoveWorkerFromExtractor(worker);
    if (ChefBarBehavior* bar = chefBar.get()) bar->RemoveWorkerFromExtractor(worker);
}

UpgradePurchaseZoneBehavior* FoodPlaceBehavior::GetClosestUpgradePoint() const {
    const Engine::Vector3 player = PlayerBehavior::Position();
    UpgradePurchaseZoneBehavior* best = nullptr;
    float bestDistance = 0;
    for (UpgradePurchaseZoneBehavior* zone :
         {converterUpgradePoint.get(), foodPlaceWorkersUpgradePoint.get(), chefBarUpgradePoint.get()}) {
        if (!zone) continue;
        const float d = glm::distance(zone->transform().position(), player);
        // The first zone found is taken whatever its distance, so the starting 0 is never
        // compared. On a tie the earlier one in the list wins: converter, then workers, then chef
        // bar.
        if (!best || d < bestDistance) {
            best = zone;
            bestDistance = d;
        }
    }
    return best;
}

int FoodPlaceBehavior::GetTheMostExpenciveUpgradePrice() const {
    const int converterPrice = NextPrice(converterUpgrade);
    const int chefBarPrice = NextPrice(chefBarUpgrade);
    const int workersPrice = NextPrice(foodPlaceWorkersUpgrade);
    // Prices of 100, 250 and 180 for converter, bar and workers fail here and return 250 on the
    // next line. Equal top prices fall through to a later line, which returns the same amount.
    if (converterPrice > chefBarPrice && converterPrice > workersPrice) return converterPrice;
    if (chefBarPrice > workersPrice) return chefBarPrice;
    // Reached when the workers' price is at least as high as the others. If all three are 0,
    // because stages are missing, premium or free, MIN_UPGRADE_PRICE is returned instead.
    return workersPrice < 1 ? MIN_UPGRADE_PRICE : workersPrice;
}

// Empties both machines but leaves them placed, so the handles stay valid and
// ActivateInteractables won't spawn new ones.
void FoodPlaceBehavior::OnDisable() {
    if (ChefBarBehavior* bar = chefBar.get()) bar->Clear();
    if (ChefConverterBehavior* machine = converter.get()) machine->Clear();
}

// The upgrades are held by the controller and not by this object, so handlers bound to `this` must
// not be left on them.
void FoodPlaceBehavior::OnDestroy() { Unsubscribe(); }

// Lists the scene links on top of those of the base type. Upgrade types, upgrade pointers and the
// placed machines are not registered; InitUpgrades and the spawn methods fill them in.
void FoodPlaceBehavior::Reflect(Engine::TypeBuilder<FoodPlaceBehavior>& t) {
    t.Base<GameplayLayerBehavior>()
        .Field("foodPlaceWorkersManager", &FoodPlaceBehavior::foodPlaceWorkersManager)
        .Field("foodPlaceWorkersUpgradePoint", &FoodPlaceBehavior::foodPlaceWorkersUpgradePoint)
        .Field("chefBarPosition", &FoodPlaceBehavior::chefBarPosition)
        .Field("ingredientsExtractor", &FoodPlaceBehavior::ingredientsExtractor)
        .Field("chefBarUpgradePoint", &FoodPlaceBehavior::chefBarUpgradePoint)
        .Field("converterPosition", &FoodPlaceBehavior::converterPosition)
        .Field("intoConverterExtractor", &FoodPlaceBehavior::intoConverterExtractor)
        .Field("converterUpgradePoint", &FoodPlaceBehavior::converterUpgradePoint)
        .Field("customersSpawner", &FoodPlaceBehavior::customersSpawner);
}

}  // namespace Orvane::Kelporia
