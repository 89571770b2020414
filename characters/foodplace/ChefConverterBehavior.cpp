/*
 * Cuts fish into a product, several fish to one piece. Init binds the intake, sets the resource
 * types, subscribes to both piles and starts ConvertingRoutine. The routine brings one fish at a
 * time to the cutting point, waits for the knife, lays down the batch's product and runs the
 * preparation time. The product stays in finalProductResource while ingredientsProcessed counts up
 * to the conversion rate, then moves to the product pile.
 */
#include "characters/foodplace/ChefConverterBehavior.h"

#include "characters/workers/WorkerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "progression/ui/CarUIIndicator.h"
#include "resources/items/ResourceManager.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

int ChefConverterBehavior::OutCount() const {
    const StorageBehavior* s = productStorage.get();
    return s ? s->Count() : 0;
}

int ChefConverterBehavior::OutMaxCount() const {
    const StorageBehavior* s = productStorage.get();
    return s ? s->Capacity() : 0;
}

void ChefConverterBehavior::Init(EntityStorageExtractorBehavior* ingredientsExtractor, ResourceType ingredientResource,
                                 ResourceType dishResource) {
    BindIntake(ingredientsExtractor);
    UpdateResources(ingredientResource, dishResource);
    // Both subscriptions are made once: a repeated Init finds the connections set and adds no
    // second handler.
    if (StorageBehavior* in = ingredientsStorage.get(); in && !ingredientsCountConnection)
        ingredientsCountConnection = in->OnCountChanged.Add(this, [this](int count) {
            if (CarUIIndicator* badge = ingredientsIndicator.get()) badge->UpdateAmount(count);
        });
    if (StorageBehavior* out = productStorage.get(); out && !productCountConnection)
        productCountConnection = out->OnCountChanged.Add(this, [this](int) { RefreshFullIndicator(); });
    if (Engine::CanvasGroup* g = progressCanvasGroup.get()) g->SetAlpha(0);
    if (Engine::Canvas* c = progressCanvas.get()) c->SetEnabled(false);
    ingredientsProcessed = 0;
    StartConverting();
}

// Ingredients already piled are replaced one for one: 4 old ones are cleared and 4 of the new type
// requested. The count is read before Clear, and the types are set before FillInStorage so that
// the refill matches what the pile now requires.
void ChefConverterBehavior::UpdateResources(ResourceType ingredientResource, ResourceType dishResource) {
    ingredientResourceType = ingredientResource;
    ProductResourceType = dishResource;
    InitIngredientsBadge();
    if (StorageBehavior* out = productStorage.get()) out->requiredResource = dishResource;
    StorageBehavior* in = ingredientsStorage.get();
    if (!in) return;
    in->requiredResource = ingredientResource;
    if (in->IsEmpty()) return;
    const int n = in->Count();
    in->Clear();
    FillInStorage(n);
}

// Reaches the two piles but not the product on the board, which keeps its type until its batch is
// done.
void ChefConverterBehavior::SwapResources(ResourceType newType, ResourceType prevType) {
    if (StorageBehavior* in = ingredientsStorage.get()) in->SwapResources(newType, prevType);
    if (StorageBehavior* out = productStorage.get()) out->SwapResources(newType, prevType);
}

void ChefConverterBehavior::RemoveWorkerFromExtractor(WorkerBehavior* worker) {
    if (ResourceExtractorBehavior* zone = productExtractor.get()) zone->OnWorkerDisabled(worker);
}

void ChefConverterBehavior::FillOutStorage(int count) { FillStorage(productStorage.get(), ProductResourceType, count); }

void ChefConverterBehavior::RefreshFullIndicator() { productsFullIndicator.Follow(productStorage.get()); }

Engine::Routine ChefConverterBehavior::ConvertingRoutine() {
    for (;;) {
        StorageBehavior* out = productStorage.get();
        ResourceBehavior* fish = TakeIngredient(out);
        // Yields a frame before the next try; without this an idle chef would hold up the frame in
        // an endless loop.
        if (!fish) {
            co_await Engine::WaitForNextFrame();
            continue;
        }
        co_await FlyToConvertingPoint(fish);

        // The fish stays on the board until the knife comes down.
        for (;;) {
            const Engine::ParticleSystem* knife = knifeHitParticle.get();
            // Without a knife particle there is nothing to wait for, so work goes on at once.
            if (!knife || knife->isPlaying()) break;
            co_await Engine::WaitForNextFrame();
        }
        // The product appears with the first fish of a batch and stays through the rest. Checking
        // the handle as well as the count prevents a second product from being laid over one still
        // on the board.
        if (ingredientsProcessed == 0 && !finalProductResource.get()) {
            if (ResourceBehavior* product = ResourceManager::GetResource(ProductResourceType)) {
                if (const Engine::Transform* at = convertingPoint.get())
                    product->transform().SetPositionAndRotation(at->position(), at->rotation());
                finalProductResource = product;
            }
        }
        // Released after the product is in place, so the board is not left bare between the two.
        ReleaseItem(processedResource);

        for (float t = preparationDuration; t > 0;) {
            t -= Engine::Time::deltaTime();
            if (Engine::Image* bar = progressFillbar.get())
                bar->SetFillAmount(preparationDuration > 0 ? 1 - std::max(t, 0.0f) / preparationDuration : 1.0f);
            co_await Engine::WaitForNextFrame();
        }

        // At a conversion rate of 3, the first two fish leave the count at 1 and 2 and the third
        // sends the product off.
        if (++ingredientsProcessed >= ConversionRate()) {
            ingredientsProcessed = 0;
            ResourceBehavior* product = finalProductResource.get();
            // The handle is emptied before storing, so a later Clear does not release a product
            // that already belongs to the pile, and the next batch finds the board free.
            finalProductResource.reset();
            if (product) {
                // A stored product sends the outer loop straight to the next fish; a refused one
                // is deactivated below.
                if (StorageBehavior* target = productStorage.get(); target && target->Store(product)) continue;
                product->gameObject().SetActive(false);
            }
        }
    }
}

void ChefConverterBehavior::Clear() {
    ClearCommon();
    if (StorageBehavior* out = productStorage.get()) out->Clear();
    // Both the handle and the count must be reset, since the routine lays a new product when the
    // count is zero and the board is empty.
    ReleaseItem(finalProductResource);
    ingredientsProcessed = 0;
}

void ChefConverterBehavior::OnDestroy() {
    ChefWorkplaceBehavior::OnDestroy();
    // The full-indicator handler captures this, so it must leave the pile's event before the chef
    // is gone.
    if (StorageBehavior* out = productStorage.get(); out && productCountConnection)
        out->OnCountChanged.Remove(productCountConnection);
    productCountConnection = {};
}

void ChefConverterBehavior::Reflect(Engine::TypeBuilder<ChefConverterBehavior>& t) {
    t.Base<ChefWorkplaceBehavior>()
        .Field("knifeHitParticle", &ChefConverterBehavior::knifeHitParticle)
        .Field("productStorage", &ChefConverterBehavior::productStorage)
        .Field("productExtractor", &ChefConverterBehavior::productExtractor)
        .Field("productsFullIndicator", &ChefConverterBehavior::productsFullIndicator);
}

}  // namespace Orvane::Kelporia
