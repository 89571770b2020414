#pragma once
#include <memory>
#include <vector>

#include "framework/currencies/Currency.h"
#include "framework/save/ISaveObject.h"

namespace Orvane {

// Every currency's record in one list. The game keeps one record per currency instead; this
// class stays readable in saves that hold it.
class CurrenciesSave : public ISaveObject {
public:
    std::vector<std::shared_ptr<Currency::Save>> currenciesSaves;  // as written

    std::vector<std::shared_ptr<Currency::Save>>& CurrenciesSaves() { return list; }
    // The list from the written array.
    void Init() { list = currenciesSaves; }
    // The array from the list.
    void Flush() override { currenciesSaves = list; }

private:
    std::vector<std::shared_ptr<Currency::Save>> list;
};

inline const Engine::NrbfRegistration<CurrenciesSave> kCurrenciesSaveClass{
    "Orvane.CurrenciesSave", Engine::NrbfArray("currenciesSaves", &CurrenciesSave::currenciesSaves)};

}  // namespace Orvane
