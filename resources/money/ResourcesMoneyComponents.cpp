/*
 * Binds the money component classes to the strings that identify them in data, through one chained
 * call on the registry it is given.
 */
#include "resources/money/ResourcesMoneyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "resources/money/MoneyBehavior.h"
#include "resources/money/MoneyRotator.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/money/MoneyStackData.h"
#include "resources/money/MoneyStackExplosionBehavior.h"
#include "resources/money/MoneyStackFlightBehavior.h"
#include "resources/money/MoneyStackPickupBehavior.h"
#include "resources/money/MoneyUIBehavior.h"
#include "resources/money/MoneyUIManager.h"
#include "resources/money/MoneyUIScaler.h"

namespace Orvane::Kelporia {

void RegisterResourcesMoneyComponents(Engine::ComponentRegistry& registry) {
    // The string is the key and the template argument the class created for it, so changing a
    // string breaks data that still uses the old one. For the manager, the bill and the scaler it
    // equals what TypeName returns, and the two should change together. A new component in this
    // folder needs its own link in the chain.
    registry.Register<MoneyStackBehaviour>("MoneyStackBehaviour")
        .Register<MoneyStackData>("MoneyStackData")
        .Register<MoneyStackFlightBehavior>("MoneyStackFlightBehavior")
        .Register<MoneyStackPickupBehavior>("MoneyStackPickupBehavior")
        .Register<MoneyStackExplosionBehavior>("MoneyStackExplosionBehavior")
        .Register<MoneyBehavior>("MoneyBehavior")
        .Register<MoneyRotator>("MoneyRotator")
        .Register<MoneyUIManager>("MoneyUIManager")
        .Register<MoneyUIBehavior>("MoneyUIBehavior")
        .Register<MoneyUIScaler>("MoneyUIScaler");
}

}  // namespace Orvane::Kelporia
