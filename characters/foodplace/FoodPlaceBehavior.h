#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "port/level/GameplayLayerBehavior.h"
#include "port/upgrades/UpgradeType.h"
#include "resources/items/ResourceType.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Kelporia {

class ChefBarBehavior;
class ChefConverterBehavior;
class ChefWorkplaceBehavior;
class FoodPlaceCustomersSpawner;
class PierBehavior;
class PierWorkersUpdate;
class PrefabUpgrade;
class WorkersManager;
struct ResourceData;

// The working area of the third dock: the chef converter cuts the pier's fish into fillets, the
// waiters carry them to the chef bar, which makes the dish, and carry the dishes to the tables,
// where food customers eat and pay into the area's money stack.
class FoodPlaceBehavior : public GameplayLayerBehavior {
public:
    const char* TypeName() const override { return "FoodPlaceBehavior"; }

    static constexpr float MACHINE_FOCUS_TIME = 2.0f;  // seconds the camera holds on a new machine
    static constexpr float SECOND_TEXT_DELAY = 0.8f;   // seconds between the two floating texts
    static constexpr int MIN_UPGRADE_PRICE = 50;       // the answer when nothing on offer costs anything

    Engine::Handle<WorkersManager> foodPlaceWorkersManager;
    Engine::Handle<UpgradePurchaseZoneBehavior> foodPlaceWorkersUpgradePoint;
    Engine::Handle<Engine::Transform> chefBarPosition;
    Engine::Handle<EntityStorageExtractorBehavior> ingredientsExtractor;  // fillets into the chef bar
    Engine::Handle<UpgradePurchaseZoneBehavior> chefBarUpgradePoint;
    Engine::Handle<Engine::Transform> converterPosition;
    Engine::Handle<EntityStorageExtractorBehavior> intoConverterExtractor;  // where the pier's crew drops the fish
    Engine::Handle<UpgradePurchaseZoneBehavior> converterUpgradePoint;
    Engine::Handle<FoodPlaceCustomersSpawner> customersSpawner;

    // The chef bar's dish zone and the converter's fillet zone, when they are pile zones.
    Engine::Handle<ResourcePileExtractorBehavior> ReadyDishSourceExtractor;
    Engine::Handle<ResourcePileExtractorBehavior> ReadyIngredientsSourceExtractor;
    bool IsOpened = false;  // the dock is open and the machines are placed

    PierBehavior* Pier() const { return pier.get(); }
    ChefBarBehavior* ChefBar() const { return chefBar.get(); }
    ChefConverterBehavior* Converter() const { return converter.get(); }
    PierWorkersUpdate* FoodPlaceWorkersUpgrade() const { return foodPlaceWorkersUpgrade; }
    PrefabUpgrade* ConverterUpgrade() const { return converterUpgrade; }
    PrefabUpgrade* ChefBarUpgrade() const { return chefBarUpgrade; }
    const ResourceData* DishResource() const { return dishResource; }
    ResourceType DishType() const;
    WorkersManager* FoodPlaceWorkersManager() const { return foodPlaceWorkersManager.get(); }
    UpgradePurchaseZoneBehavior* FoodPlaceWorkersUpgradePoint() const { return foodPlaceWorkersUpgradePoint.get(); }
    EntityStorageExtractorBehavior* IngredientsExtractor() const { return ingredientsExtractor.get(); }
    UpgradePurchaseZoneBehavior* ChefBarUpgradePoint() const { return chefBarUpgradePoint.get(); }
    EntityStorageExtractorBehavior* IntoConverterExtractor() const { return intoConverterExtractor.get(); }
    UpgradePurchaseZoneBehavior* ConverterUpgradePoint() const { return converterUpgradePoint.get(); }
    FoodPlaceCustomersSpawner* Spawner() const { return customersSpawner.get(); }
    Engine::Vector3 ChefBarPosition() const;
    Engine::Vector3 ConverterPosition() const;

    // Called by the food-place pier: its data, the pier, the dish of its fish and whether the
    // dock is open.
    void Init(const PierData* data, PierBehavior* owner, const ResourceData* dish, bool isOpened);
    // Shows the money stack and places the chef bar and the converter.
    void ActivateInteractables();
    void OnOpened();
    void UpdateResource(const ResourceData* dish);
    void SwapResources(ResourceType newType, ResourceType prevType);
    // After the level's navigation mesh is built: waiters and customers, once open.
    void EnableNavMeshComponents();
    void StartCoffeeEffect();
    void CompleteCoffeeEffect();
    void OnFoodChefUpgraded();
    void OnConverterUpgraded();

    // Waiters fetch fillets from the converter for the chef bar, or dishes from the chef bar for
    // the tables.
    void RemoveWorkerFromPileExtractor(WorkerBehavior* worker) override;
    bool IsInsideTurningZone(const Engine::Vector3&) const override { return true; }
    Engine::Vector3 GetRandomTurningPoint() const override { return Engine::Vector3(0.0f); }
    EntityStorageExtractorBehavior* GetBestTargetExtractor(WorkerBehavior* worker) override;
    bool HasAvailableExtractor(WorkerBehavior* worker) override;
    int GetTargetRequirementLimit(WorkerBehavior* worker) override;
    ResourcePileExtractorBehavior* GetSourcePileExtractor(WorkerBehavior* worker) override;
    UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const override;
    int GetTheMostExpenciveUpgradePrice() const override;

    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<FoodPlaceBehavior>& t);

private:
    void InitUpgrades();
    void SpawnChefBar();
    void SpawnConverter();
    // Instantiates the current stage's machine of the upgrade under the food place at `at`.
    Engine::GameObject* SpawnMachine(PrefabUpgrade* upgrade, UpgradeType type, Engine::Transform* at);
    void ReplaceMachine(bool isChefBar);
    void Unsubscribe();

    Engine::Handle<PierBehavior> pier;
    Engine::Handle<ChefBarBehavior> chefBar;
    Engine::Handle<ChefConverterBehavior> converter;
    const ResourceData* dishResource = nullptr;  // owned by the resource database
    PierWorkersUpdate* foodPlaceWorkersUpgrade = nullptr;  // owned by the registry
    PrefabUpgrade* converterUpgrade = nullptr;             // owned by the registry
    PrefabUpgrade* chefBarUpgrade = nullptr;               // owned by the registry
    UpgradeType chefBarUpgradeType = UpgradeType::None;
    UpgradeType converterUpgradeType = UpgradeType::None;
    UpgradeType foodPlaceWorkersUpgradeType = UpgradeType::None;
    Engine::Connection converterUpgradedConnection{};
    Engine::Connection chefBarUpgradedConnection{};
    bool zonesBound = false;
};

}  // namespace Orvane::Kelporia
