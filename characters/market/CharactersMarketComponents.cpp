/*
 * Enters the market's components and two of its enums into the registry it is given, each under a
 * text name.
 */
#include "characters/market/CharactersMarketComponents.h"

#include "characters/market/AngryCustomer.h"
#include "characters/market/BoxAnimHandler.h"
#include "characters/market/BoxResourceBehavior.h"
#include "characters/market/CachierAnimHandler.h"
#include "characters/market/CounterPackerBehavior.h"
#include "characters/market/MarketCounterBehavior.h"
#include "characters/market/MarketCustomerBehavior.h"
#include "characters/market/MarketCustomersSpawner.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "characters/market/MarketState.h"
#include "characters/market/StallBehavior.h"
#include "characters/market/StallType.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orvane::Kelporia {

void RegisterCharactersMarketComponents(Engine::ComponentRegistry& r) {
    // The string is the name that scenes and templates use, so renaming a class must leave its
    // string alone or change the data with it.
    r.Register<MarketPlaceBehavior>("MarketPlaceBehavior")
        .Register<MarketCustomersSpawner>("MarketCustomersSpawner")
        .Register<MarketCustomerBehavior>("MarketCustomerBehavior")
        .Register<AngryCustomer>("AngryCustomer")
        .Register<StallBehavior>("StallBehavior")
        .Register<MarketCounterBehavior>("MarketCounterBehavior")
        .Register<CounterPackerBehavior>("CounterPackerBehavior")
        .Register<BoxResourceBehavior>("BoxResourceBehavior")
        .Register<BoxAnimHandler>("BoxAnimHandler")
        .Register<CachierAnimHandler>("CachierAnimHandler");
    // Pairs each listed enumerator with its text; a new stall type needs a pair here before data
    // can name it.
    r.Enum<StallType>({{"RawFish", StallType::RawFish}, {"FishCan", StallType::FishCan}});
    // Listed in the order a customer normally passes through them: None before it starts, then the
    // stall, the wait for goods, the counter, the packing and the way out. Disabling the customer
    // brings back None.
    r.Enum<MarketState>({{"None", MarketState::None},
                         {"MovingToTheStall", MarketState::MovingToTheStall},
                         {"WaitingForTheStorageFill", MarketState::WaitingForTheStorageFill},
                         {"MovingToTheCounter", MarketState::MovingToTheCounter},
                         {"Packaging", MarketState::Packaging},
                         {"Leaving", MarketState::Leaving}});
}

}  // namespace Orvane::Kelporia
