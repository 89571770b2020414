#include "framework/currencies/CurrenciesSave.h"
