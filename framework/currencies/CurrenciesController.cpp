/*
 * Keeps the amounts reachable through static state, so callers need no instance, but Initialise
 * must run first: it fills the type-to-index map, attaches a save record to each currency and then
 * starts the panels. Add, Substract and Set look the type up and go through Change, which stores
 * the amount, marks the save, redraws the panel and tells listeners. A type that is not found is
 * logged, reads as 0 and is left unchanged.
 */
#include "framework/currencies/CurrenciesController.h"

#include <limits>

#include "engine/core/Debug.h"
#include "framework/currencies/CurrenciesUIController.h"
#include "framework/save/SaveController.h"

namespace Orvane {
namespace {

int Saturate(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

void CurrenciesController::Initialise(CurrenciesUIController* currenciesUIController) {
    instance_ = this;
    ui_ = currenciesUIController;
    currenciesLink_.clear();
    database_ = currenciesDatabase;
    // Cleared before the database test, so a failed start leaves no pointer into an earlier list.
    currencies_ = nullptr;
    if (!database_) {
        Engine::Debug::LogError("[Currency Syste]: Currencies database is not assigned!");
        return;
    }
    database_->Initialise();
    currencies_ = &database_->currencies;

    std::vector<Currency>& list = *currencies_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int key = static_cast<int>(list[i].currencyType);
        if (currenciesLink_.count(key)) {
            Engine::Debug::LogError("[Currency Syste]: Currency with type {} added to database twice!",
                                    Currency::TypeName(list[i].currencyType));
            // The first entry of a type wins the look-up; a later one stays in the list, but
            // GetCurrency does not return it.
            continue;
        }
        currenciesLink_[key] = static_cast<int>(i);
    }
    // Records are attached before the panels are handed these currencies.
    for (Currency& c : list) c.SetSave(SaveController::GetSaveObject<Currency::Save>(SaveKey(c.currencyType)));

    if (auto* ui = ui_.get()) ui->Initialise(list);
}

void CurrenciesController::OnDestroy() {
    // A controller that is no longer the registered one must not wipe the state of its successor.
    if (instance_.get() == this) Reset();
}

void CurrenciesController::Reset() {
    instance_.reset();
    ui_.reset();
    currencies_ = nullptr;
    database_.reset();
    currenciesLink_.clear();
}

std::string CurrenciesController::SaveKey(Currency::Type type) {
    // The type's number is part of the save key, so renumbering a type would cut it off from its
    // record.
    return "currency:" + std::to_string(static_cast<int>(type));
}

const std::string& CurrenciesController::UniqueSaveName() const {
    static const std::string name = SAVE_UNIQUE_IDENTIFIER;
    return name;
}

Engine::Event<Currency::Type, int, int>& CurrenciesController::OnCurrencyAmountChanged() {
    static Engine::Event<Currency::Type, int, int> event;
    return event;
}

Currency* CurrenciesController::GetCurrency(Currency::Type type) {
    auto it = currenciesLink_.find(static_cast<int>(type));
    if (!currencies_ || it == currenciesLink_.end()) {
        Engine::Debug::LogError("[Currency Syste]: Currency with type {} is missing from the database!",
                                Currency::TypeName(type));
        return nullptr;
    }
    return &(*currencies_)[static_cast<std::size_t>(it->second)];
}

int CurrenciesController::Get(Currency::Type type) {
    Currency* c = GetCurrency(type);
    return c ? c->Amount() : 0;
}

bool CurrenciesController::HasAmount(Currency::Type type, int amount) { return Get(type) >= amount; }

void CurrenciesController::Add(Currency::Type type, int amount, bool redrawUI) {
    // Added in 64 bits: 2147483647 + 1 is clamped to 2147483647 in Change, while listeners still
    // receive the difference 1.
    if (Currency* c = GetCurrency(type)) Change(type, static_cast<long long>(c->Amount()) + amount, amount, redrawUI);
}

void CurrenciesController::Substract(Currency::Type type, int amount, bool redrawUI) {
    // The difference is negated in 64 bits, because the lowest int has no positive int
    // counterpart.
    if (Currency* c = GetCurrency(type))
        Change(type, static_cast<long long>(c->Amount()) - amount, Saturate(-static_cast<long long>(amount)), redrawUI);
}

void CurrenciesController::Set(Currency::Type type, int amount, bool redrawUI) {
    if (GetCurrency(type)) Change(type, amount, 0, redrawUI);
}

void CurrenciesController::Change(Currency::Type type, long long newAmount, int difference, bool redrawUI) {
    // Not tested for null: callers must have found the type first.
    Currency* c = GetCurrency(type);
    const int amount = Saturate(newAmount);
    c->SetAmount(amount);
    SaveController::MarkAsSaveIsRequired();
    if (redrawUI)
        if (auto* ui = ui_.get()) ui->RedrawCurrency(type, amount);
    // Comes last, so a listener that calls Get already reads the new amount.
    OnCurrencyAmountChanged().Invoke(type, amount, difference);
}

}  // namespace Orvane
