/*
 * Runs a pier that has a food place attached. Most overrides let the base pier act first and then
 * hand the same event or question to the food place, giving it the sushi that matches the pier's
 * fish; opening goes the other way round, food place first. Both parts answer the nearest-point
 * and price queries, and the better answer wins. The food place is reached through a handle that
 * may be empty, so the methods that use it test it before touching it.
 */
#include "port/piers/FoodPlacePierBehavior.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/player/PlayerBehavior.h"
#include "progression/offers/CoffeePointBehavior.h"
#include "port/level/PierTutorial.h"
#include "progression/tutorials/TutorialController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "resources/items/ResourceData.h"
#include "resources/items/ResourceManager.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

// Any base other than Fish_1 and Fish_2 falls to Sushi_3, so a new fish type needs its own case
// here.
ResourceType FoodPlacePierBehavior::GetCorrespondingDishResource(ResourceType base) {
    switch (base) {
        case ResourceType::Fish_1: return ResourceType::Sushi_1;
        case ResourceType::Fish_2: return ResourceType::Sushi_2;
        default: return ResourceType::Sushi_3;
    }
}

// The base Init runs before DockNumber and BaseResourceType are read, and the food place gets its
// dock number before its own Init.
void FoodPlacePierBehavior::Init(const PierData* data, bool isOpened) {
    PierBehavior::Init(data, isOpened);
    FoodPlaceBehavior* place = foodPlaceBehavior.get();
    if (!place) return;
    place->SetDockNumber(DockNumber());
    place->Init(data, this, ResourceManager::GetResourceData(GetCorrespondingDishResource(BaseResourceType())), isOpened);
}

// IsOpened is set before the base pier opens; EnableNavMeshComponents reads that flag to decide
// whether workers may spawn.
void FoodPlacePierBehavior::SimpleOpen() {
    if (FoodPlaceBehavior* place = foodPlaceBehavior.get()) {
        place->IsOpened = true;
        place->ActivateInteractables();
    }
    PierBehavior::SimpleOpen();
}

// Swaps the food place's goods by type. For a change from Fish_1 to Fish_2, the kitchen's dish
// becomes Sushi_2, then Fish_1 is swapped for Fish_2, then the connected resources of both types
// are paired by position. SwapResources takes the new type first.
void FoodPlacePierBehavior::OnResourceUpdate(const ResourceData* basicResource) {
    PierBehavior::OnResourceUpdate(basicResource);
    FoodPlaceBehavior* place = foodPlaceBehavior.get();
    if (!place) return;
    const ResourceType old = PrevResourceType();
    const ResourceType now = BaseResourceType();
    place->UpdateResource(ResourceManager::GetResourceData(GetCorrespondingDishResource(now)));
    place->SwapResources(now, old);
    const ResourceRelation* from = FindRelation(old);
    const ResourceRelation* to = FindRelation(now);
    // The loop dereferences both relations without a test, so it relies on this count being 0 when
    // either is missing.
    const std::size_t shared = SharedPositions(from, to);
    for (std::size_t i = 0; i < shared; ++i) place->SwapResources(to->connectedRespources[i], from->connectedRespources[i]);
}

void FoodPlacePierBehavior::ActivateTutorial() {
    if (!IsActive()) return;
    StartPierTutorial(*this, TutorialID::ThirdDock);
}

// Workers spawn only at an opened food place, while its nav mesh components are enabled in either
// state.
void FoodPlacePierBehavior::EnableNavMeshComponents() {
    FoodPlaceBehavior* place = foodPlaceBehavior.get();
    if (place && place->IsOpened) SpawnWorkers();
    if (place) place->EnableNavMeshComponents();
}

// The worker makes no difference: the kitchen intake is the single target, returned even when it
// is full.
EntityStorageExtractorBehavior* FoodPlacePierBehavior::GetBestTargetExtractor(WorkerBehavior*) {
    FoodPlaceBehavior* place = foodPlaceBehavior.get();
    return place ? place->intoConverterExtractor.get() : nullptr;
}

bool FoodPlacePierBehavior::HasAvailableExtractor(WorkerBehavior*) {
    const FoodPlaceBehavior* place = foodPlaceBehavior.get();
    const EntityStorageExtractorBehavior* intake = place ? place->intoConverterExtractor.get() : nullptr;
    return intake && intake->IsAvailableAndNotFull();
}

// The comparison is strict, so at equal distances the food place's point is returned.
Engine::Vector3 FoodPlacePierBehavior::GetClosestHoverboardPoint() const {
    const Engine::Vector3 own = PierBehavior::GetClosestHoverboardPoint();
    const FoodPlaceBehavior* place = foodPlaceBehavior.get();
    if (!place) return own;
    const Engine::Vector3 theirs = place->GetClosestHoverboardPoint();
    const Engine::Vector3 player = PlayerBehavior::Position();
    return glm::distance(own, player) < glm::distance(theirs, player) ? own : theirs;
}

// A missing zone on one side yields the other side's zone, and null comes back only when both are
// missing.
UpgradePurchaseZoneBehavior* FoodPlacePierBehavior::GetClosestUpgradePoint() const {
    UpgradePurchaseZoneBehavior* own = PierBehavior::GetClosestUpgradePoint();
    const FoodPlaceBehavior* place = foodPlaceBehavior.get();
    UpgradePurchaseZoneBehavior* theirs = place ? place->GetClosestUpgradePoint() : nullptr;
    if (!own || !theirs) return own ? own : theirs;
    const Engine::Vector3 player = PlayerBehavior::Position();
    return glm::distance(own->transform().position(), player) < glm::distance(theirs->transform().position(), player)
               ? own
               : theirs;
}

int FoodPlacePierBehavior::GetTheMostExpenciveUpgradePrice() const {
    const int own = PierBehavior::GetTheMostExpenciveUpgradePrice();
    const FoodPlaceBehavior* place = foodPlaceBehavior.get();
    return place ? std::max(own, place->GetTheMostExpenciveUpgradePrice()) : own;
}

void FoodPlacePierBehavior::Reflect(Engine::TypeBuilder<FoodPlacePierBehavior>& t) {
    t.Base<PierBehavior>().Field("foodPlaceBehavior", &FoodPlacePierBehavior::foodPlaceBehavior);
}

// The callbacks hold a raw pointer to the food place, so they must not run after it is destroyed.
void FoodPlacePierBehavior::InitCoffePoint() {
    CoffeePointBehavior* point = coffeePointBehavior.get();
    FoodPlaceBehavior* place = foodPlaceBehavior.get();
    if (!point || !place) return;
    point->OnEffectStarted.Add(place, [place] { place->StartCoffeeEffect(); });
    point->OnEffectCompleted.Add(place, [place] { place->CompleteCoffeeEffect(); });
}

}  // namespace Orvane::Kelporia
