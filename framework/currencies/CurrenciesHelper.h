#pragma once
#include <string>

namespace Orvane {

// The short text of an amount wherever money is shown: 999, 1K, 1.5K, 12.3K, 123K, 2.5M.
class CurrenciesHelper {
public:
    // Below 1000 (negatives too) the plain number; above, up to three significant figures
    // with a magnitude suffix. Rounding takes the shortest decimal form of the scaled 32-bit
    // float and rounds halves away from zero (1125 gives 1.13K).
    static std::string Format(int value);
};

}  // namespace Orvane
