#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/currencies/CurrenciesDatabase.h"
#include "framework/currencies/Currency.h"

namespace Orvane {

class CurrenciesUIController;

// The game's money: amounts by currency type, kept in the save, shown in the currency panels.
// Amounts saturate at the 32-bit limits; subtracting below zero is allowed (callers test
// HasAmount first).
class CurrenciesController final : public Engine::Behaviour {
public:
    static constexpr const char* SAVE_UNIQUE_IDENTIFIER = "currency";

    const char* TypeName() const override { return "CurrenciesController"; }
    static void Reflect(Engine::TypeBuilder<CurrenciesController>& t) {
        t.Field("currenciesDatabase", &CurrenciesController::currenciesDatabase);
    }

    // Called once by the composition root after the save system, pools and particles.
    void Initialise(CurrenciesUIController* currenciesUIController);

    static int Get(Currency::Type type);
    static bool HasAmount(Currency::Type type, int amount);
    static void Add(Currency::Type type, int amount, bool redrawUI = true);
    static void Substract(Currency::Type type, int amount, bool redrawUI = true);
    static void Set(Currency::Type type, int amount, bool redrawUI = true);

    // The definition, or null (logged) for a type missing from the database.
    static Currency* GetCurrency(Currency::Type type);
    static std::vector<Currency>* Currencies() { return currencies_; }
    static CurrenciesUIController* GetCurrenciesUIController() { return ui_.get(); }
    static CurrenciesController* Instance() { return instance_.get(); }
    const std::shared_ptr<Orvane::CurrenciesDatabase>& GetCurrenciesDatabase() const { return currenciesDatabase; }
    const std::string& UniqueSaveName() const;

    // (type, new amount, difference): +n for Add, -n for Substract, 0 for Set.
    static Engine::Event<Currency::Type, int, int>& OnCurrencyAmountChanged();

    // "currency:" and the type's number.
    static std::string SaveKey(Currency::Type type);

    // Forgets the instance and the look-ups (a new game scene starts without them).
    static void Reset();

    std::shared_ptr<Orvane::CurrenciesDatabase> currenciesDatabase;

    void OnDestroy() override;

private:
    static void Change(Currency::Type type, long long newAmount, int difference, bool redrawUI);

    static inline Engine::Handle<CurrenciesController> instance_;
    static inline Engine::Handle<CurrenciesUIController> ui_;
    static inline std::vector<Currency>* currencies_ = nullptr;
    static inline std::shared_ptr<Orvane::CurrenciesDatabase> database_;  // keeps currencies_ alive
    static inline std::unordered_map<int, int> currenciesLink_;           // type to array index
};

}  // namespace Orvane
