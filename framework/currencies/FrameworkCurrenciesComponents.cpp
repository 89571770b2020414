/*
 * Registers the currency components, the database asset and the currency type enum under the names
 * that data uses for them.
 */
#include "framework/currencies/FrameworkCurrenciesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesDatabase.h"
#include "framework/currencies/CurrenciesUIController.h"
#include "framework/currencies/CurrencyUI.h"

namespace Orvane {

void RegisterFrameworkCurrenciesComponents(Engine::ComponentRegistry& registry) {
    // The strings are what data refers to, so renaming a class here must leave its string
    // unchanged or existing data no longer finds it.
    registry.Register<CurrenciesController>("CurrenciesController")
        .Register<CurrenciesUIController>("CurrenciesUIController")
        .Register<CurrencyUI>("CurrencyUI")
        .Register<CurrenciesDatabase>("CurrenciesDatabase")
        .Enum<Currency::Type>({{"Money", Currency::Type::Money}});
}

}  // namespace Orvane
