#include "framework/core/NumberText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace Orvane {

std::string NumberText::OneDecimal(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0.0";

    // Correctly rounded significant digits, then the pattern's own rounding on those digits.
    const std::string sci = fmt::format("{:.{}e}", std::fabs(value), significantDigits - 1);
    const auto ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.') digits.push_back(sci[i]);
    const int exponent = std::atoi(sci.c_str() + ePos + 1);

    // The value is 0.d1d2d3... x 10^(exponent + 1); find the digits before the point and the
    // first decimal.
    const int intDigits = exponent + 1;  // may be <= 0
    auto digitAt = [&](int pos) -> int {  // pos 0 = first digit of `digits`
        return pos >= 0 && pos < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(pos)] - '0' : 0;
    };
    // Digits kept: integer part and one decimal, as one string of decimal digits.
    std::string kept;
    for (int p = 0; p < intDigits + 1; ++p) kept.push_back(static_cast<char>('0' + digitAt(p)));
    // A value below 0.1 keeps a zero decimal and rounds on a digit further right.
    if (kept.empty()) kept.push_back('0');
    const int roundPos = intDigits + 1;
    if (digitAt(roundPos) >= 5) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
                --i;
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    // At least "0.d".
    while (kept.size() < 2) kept.insert(kept.begin(), '0');
    std::string out = kept.substr(0, kept.size() - 1);
    out.erase(0, std::min(out.find_first_not_of('0'), out.size() - 1));
    out += '.';
    out += kept.back();
    const bool isZero = out == "0.0";
    return (value < 0 && !isZero) ? "-" + out : out;
}

}  // namespace Orvane
