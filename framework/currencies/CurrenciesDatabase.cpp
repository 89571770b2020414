/*
 * Passes initialisation on to each currency in list order.
 */
#include "framework/currencies/CurrenciesDatabase.h"

namespace Orvane {

void CurrenciesDatabase::Initialise() {
    for (Currency& c : currencies) c.Initialise();
}

}  // namespace Orvane
