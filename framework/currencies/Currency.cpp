/*
 * Builds a currency's three object pools, binds its definition fields to data and turns its amount
 * into text. The pools are made from the loaded templates, so the fields must be filled before
 * Initialise runs; until then the pool getters return null. The formatted amount is asked of
 * CurrenciesController, not read from the save held here.
 */
#include "framework/currencies/Currency.h"

#include "engine/audio/AudioClipField.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/pool/PoolSettings.h"

namespace Orvane {

void Currency::Save::Flush() { OnFlushing().Invoke(); }

// One event serves the records of every currency, and it carries no argument, so a listener can't
// tell which record is flushing.
Engine::Event<>& Currency::Save::OnFlushing() {
    static Engine::Event<> event;
    return event;
}

void Currency::Reflect(Engine::TypeBuilder<Currency>& t) {
    t.Field("currencyType", &Currency::currencyType)
        .Field("icon", &Currency::icon)
        .Field("model", &Currency::model)
        .Field("pickableObject", &Currency::pickableObject)
        .Field("storageObject", &Currency::storageObject)
        .Field("pickUpSound", &Currency::pickUpSound)
        .Field("displayAlways", &Currency::displayAlways);
}

void Currency::Initialise() {
    pool = std::make_shared<Pool>(PoolSettings(TypeName(currencyType), model, 1, true));
    pickablePool = std::make_shared<Pool>(PoolSettings(pickableObject.name(), pickableObject, 0, true));
    storagePool = std::make_shared<Pool>(PoolSettings(storageObject.name(), storageObject, 0, true));
}

std::string Currency::AmountFormatted() const {
    return CurrenciesHelper::Format(CurrenciesController::Get(currencyType));
}

std::string Currency::TypeName(Type type) {
    switch (type) {
        case Type::Money: return "Money";
    }
    // A value without a case becomes its number, so 3 gives "3" and its pool still gets a name.
    return std::to_string(static_cast<int>(type));
}

}  // namespace Orvane
