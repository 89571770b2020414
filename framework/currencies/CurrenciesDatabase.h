#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/currencies/Currency.h"

namespace Orvane {

// The definitions of every currency (assets/data/CurrenciesDatabase.json).
class CurrenciesDatabase : public Engine::DataAsset {
public:
    std::vector<Currency> currencies;

    static void Reflect(Engine::TypeBuilder<CurrenciesDatabase>& t) { t.Field("currencies", &CurrenciesDatabase::currencies); }

    std::vector<Currency>& Currencies() { return currencies; }
    // Every currency builds its pools.
    void Initialise();
};

}  // namespace Orvane
