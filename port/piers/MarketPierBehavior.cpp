/*
 * Runs a pier whose fish go to an attached market place. Lifecycle calls reach both the base pier
 * and the market, which is given the converted form of the pier's fish. A resource change also
 * reaches the customers already spawned, so their goods follow the new type. Worker routing
 * chooses between the first stall and the converter. The market handle may be empty, and the
 * methods that use it test it first.
 */
#include "port/piers/MarketPierBehavior.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "characters/market/MarketCustomerBehavior.h"
#include "characters/market/MarketCustomersSpawner.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "characters/market/StallBehavior.h"
#include "characters/market/StallCase.h"
#include "characters/player/PlayerBehavior.h"
#include "progression/offers/CoffeePointBehavior.h"
#include "engine/core/Random.h"
#include "progression/tutorials/ITutorial.h"
#include "port/level/PierTutorial.h"
#include "progression/tutorials/TutorialController.h"
#include "resources/converters/ConverterBehavior.h"
#include "resources/items/ResourceData.h"
#include "resources/items/ResourceManager.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"

namespace Orvane::Kelporia {

// Bases other than Fish_1 and Fish_2 all convert to Fish_3_Dead.
ResourceType MarketPierBehavior::GetCorrespondingConvertedResource(ResourceType base) {
    switch (base) {
        case ResourceType::Fish_1: return ResourceType::Fish_1_Dead;
        case ResourceType::Fish_2: return ResourceType::Fish_2_Dead;
        default: return ResourceType::Fish_3_Dead;
    }
}

// The base pier is set up before its dock number and resource type are passed on, and the market
// learns its dock number before its own Init.
void MarketPierBehavior::Init(const PierData* data, bool isOpened) {
    PierBehavior::Init(data, isOpened);
    MarketPlaceBehavior* market = marketplaceBehavior.get();
    if (!market) return;
    market->SetDockNumber(DockNumber());
    market->Init(data, this, ResourceManager::GetResourceData(GetCorrespondingConvertedResource(BaseResourceType())), isOpened);
}

// The market hears of the opening before the base pier opens.
void MarketPierBehavior::SimpleOpen() {
    if (MarketPlaceBehavior* market = marketplaceBehavior.get()) market->OnDockOpened();
    PierBehavior::SimpleOpen();
}

// The base update runs first, and the previous and current types are read after it. The market's
// converted product is replaced next, then customers and market swap the fish itself, then each
// connected resource.
void MarketPierBehavior::OnResourceUpdate(const ResourceData* basicResource) {
    PierBehavior::OnResourceUpdate(basicResource);
    MarketPlaceBehavior* market = marketplaceBehavior.get();
    if (!market) return;
    const ResourceType old = PrevResourceType();
    const ResourceType now = BaseResourceType();
    market->UpdateResource(ResourceManager::GetResourceData(GetCorrespondingConvertedResource(now)));
    // Takes the new type first, like SwapResources. Without a spawner it does nothing, and empty
    // entries in the customer list are passed over.
    auto swapCustomers = [&](ResourceType to, ResourceType from) {
        if (MarketCustomersSpawner* spawner = market->customersSpawner.get())
            for (const auto& customer : spawner->customersList)
                if (customer) customer->SwapResources(to, from);
    };
    swapCustomers(now, old);
    market->SwapResources(now, old);
    const ResourceRelation* from = FindRelation(old);
    const ResourceRelation* to = FindRelation(now);
    const std::size_t shared = SharedPositions(from, to);
    // Connected resources are matched by their place in the two lists. With 3 on the old side and
    // 2 on the new, a shared count of 2 would swap the first two pairs and leave the third old
    // type as it is.
    for (std::size_t i = 0; i < shared; ++i) {
        swapCustomers(to->connectedRespources[i], from->connectedRespources[i]);
        market->SwapResources(to->connectedRespources[i], from->connectedRespources[i]);
    }
}

void MarketPierBehavior::ActivateTutorial() {
    if (!IsActive()) return;
    StartPierTutorial(*this, TutorialID::SecondDock);
}

// Workers wait for the dock to be open, but the market's nav mesh components are enabled
// regardless.
void MarketPierBehavior::EnableNavMeshComponents() {
    MarketPlaceBehavior* market = marketplaceBehavior.get();
    if (market && market->IsDockOpened) SpawnWorkers();
    if (market) market->EnableNavMeshComponents();
}

// Picks where workers carry fish, ignoring which worker asks. While the converter is locked, the
// answer is the first stall's intake, or null without stalls.
EntityStorageExtractorBehavior* MarketPierBehavior::GetBestTargetExtractor(WorkerBehavior*) {
    MarketPlaceBehavior* market = marketplaceBehavior.get();
    if (!market) return nullptr;
    EntityStorageExtractorBehavior* stallIntake =
        market->stalls.empty() ? nullptr : market->stalls[0].productIntoStallExtractor.get();
    if (market->IsConverterUnlocked) {
        EntityStorageExtractorBehavior* converterIntake = market->fishIntoConverterExtractor.get();
        const StallBehavior* firstStall = market->stalls.empty() ? nullptr : market->stalls[0].Stall.get();
        const ConverterBehavior* converter = market->Converter.get();
        // A draw of 1 favours the converter if the first stall has stock; any other draw favours
        // it if its input is empty. With 3 items in the stall and 2 in the converter, a 1 gives
        // the converter and anything else the stall. An empty stall beside a filled converter
        // always gets the fish, and a stocked stall beside an empty converter never does.
        if (Engine::Random::Range(0, 2) == 1) {
            if (firstStall && firstStall->StorageCount() > 0) return converterIntake;
        } else if (converter && converter->InStorageCount() == 0) {
            return converterIntake;
        }
    }
    return stallIntake;
}

// True means that at least one intake can take goods, not that it is the one
// GetBestTargetExtractor will pick.
bool MarketPierBehavior::HasAvailableExtractor(WorkerBehavior*) {
    MarketPlaceBehavior* market = marketplaceBehavior.get();
    if (!market) return false;
    if (!market->stalls.empty())
        if (const EntityStorageExtractorBehavior* intake = market->stalls[0].productIntoStallExtractor.get();
            intake && intake->IsAvailableAndNotFull())
            return true;
    // A locked converter does not count, even if its intake has room.
    if (!market->IsConverterUnlocked) return false;
    const EntityStorageExtractorBehavior* converterIntake = market->fishIntoConverterExtractor.get();
    return converterIntake && converterIntake->IsAvailableAndNotFull();
}

// Equal distances go to the market's point, because the pier's own must be strictly nearer.
Engine::Vector3 MarketPierBehavior::GetClosestHoverboardPoint() const {
    const Engine::Vector3 own = PierBehavior::GetClosestHoverboardPoint();
    const MarketPlaceBehavior* market = marketplaceBehavior.get();
    if (!market) return own;
    const Engine::Vector3 theirs = market->GetClosestHoverboardPoint();
    const Engine::Vector3 player = PlayerBehavior::Position();
    return glm::distance(own, player) < glm::distance(theirs, player) ? own : theirs;
}

// Distances are measured only when both sides offer a zone; otherwise the one that exists, or
// null, is returned.
UpgradePurchaseZoneBehavior* MarketPierBehavior::GetClosestUpgradePoint() const {
    UpgradePurchaseZoneBehavior* own = PierBehavior::GetClosestUpgradePoint();
    const MarketPlaceBehavior* market = marketplaceBehavior.get();
    UpgradePurchaseZoneBehavior* theirs = market ? market->GetClosestUpgradePoint() : nullptr;
    if (!own || !theirs) return own ? own : theirs;
    const Engine::Vector3 player = PlayerBehavior::Position();
    return glm::distance(own->transform().position(), player) < glm::distance(theirs->transform().position(), player)
               ? own
               : theirs;
}

// The larger of the pier's and the market's highest price, or the pier's alone without a market.
int MarketPierBehavior::GetTheMostExpenciveUpgradePrice() const {
    const int own = PierBehavior::GetTheMostExpenciveUpgradePrice();
    const MarketPlaceBehavior* market = marketplaceBehavior.get();
    return market ? std::max(own, market->GetTheMostExpenciveUpgradePrice()) : own;
}

void MarketPierBehavior::Reflect(Engine::TypeBuilder<MarketPierBehavior>& t) {
    t.Base<PierBehavior>().Field("marketplaceBehavior", &MarketPierBehavior::marketplaceBehavior);
}

// Both the coffee point and the market must exist, or nothing is subscribed. The callbacks keep a
// raw market pointer, so the market has to outlive their use.
void MarketPierBehavior::InitCoffePoint() {
    CoffeePointBehavior* point = coffeePointBehavior.get();
    MarketPlaceBehavior* place = marketplaceBehavior.get();
    if (!point || !place) return;
    point->OnEffectStarted.Add(place, [place] { place->StartCoffeeEffect(); });
    point->OnEffectCompleted.Add(place, [place] { place->CompleteCoffeeEffect(); });
}

}  // namespace Orvane::Kelporia
