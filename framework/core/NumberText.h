#pragma once
#include <string>

namespace Orvane {

// Numbers as the range types print them: one decimal, always a point, whatever the locale.
class NumberText {
public:
    // Rounds the value, taken to `significantDigits` digits first, to one decimal, halves away
    // from zero ("0.0" pattern): 0.25 -> "0.3", -1.25 -> "-1.3", 2 -> "2.0".
    static std::string OneDecimal(double value, int significantDigits);
    // Floats keep 7 significant digits, doubles 15, as the game's run time prints them.
    static std::string OneDecimal(float value) { return OneDecimal(static_cast<double>(value), 7); }
    static std::string OneDecimalDouble(double value) { return OneDecimal(value, 15); }
};

}  // namespace Orvane
