#pragma once
#include "characters/foodplace/ChefWorkplaceBehavior.h"
#include "engine/render/ParticleSystem.h"
#include "resources/carried/StorageFullIndicator.h"
#include "resources/zones/ResourceExtractorBehavior.h"

namespace Orvane::Kelporia {

class WorkerBehavior;

// The chef who cuts the pier's fish into fillets: each fish waits at the cutting point for the
// knife, and after `conversionRate` fish the fillet on the board goes into the product pile.
class ChefConverterBehavior : public ChefWorkplaceBehavior {
public:
    const char* TypeName() const override { return "ChefConverterBehavior"; }

    Engine::Handle<Engine::ParticleSystem> knifeHitParticle;  // the cut; the chef's animation plays it
    Engine::Handle<StorageBehavior> productStorage;
    Engine::Handle<ResourceExtractorBehavior> productExtractor;  // where waiters take fillets
    StorageFullIndicator productsFullIndicator;

    ResourceType ProductResourceType = ResourceType::None;

    int OutCount() const override;
    int OutMaxCount() const override;
    StorageBehavior* ProductStorage() const { return productStorage.get(); }
    ResourceExtractorBehavior* ProductExtractor() const { return productExtractor.get(); }
    // The product lying on the board for the batch under way, if any.
    ResourceBehavior* FinalProductResource() const { return finalProductResource.get(); }

    void Init(EntityStorageExtractorBehavior* ingredientsExtractor, ResourceType ingredientResource, ResourceType dishResource);
    void UpdateResources(ResourceType ingredientResource, ResourceType dishResource);
    void SwapResources(ResourceType newType, ResourceType prevType);
    void RemoveWorkerFromExtractor(WorkerBehavior* worker);
    void FillOutStorage(int count) override;
    // Both piles emptied, the fish and the fillet in work back to their pools.
    void Clear() override;

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ChefConverterBehavior>& t);

protected:
    Engine::Routine ConvertingRoutine() override;

private:
    void RefreshFullIndicator();

    Engine::Handle<ResourceBehavior> finalProductResource;
    Engine::Connection productCountConnection{};
};

}  // namespace Orvane::Kelporia
