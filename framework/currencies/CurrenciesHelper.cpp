/*
 * Shortens an amount by dividing by 1000 until it is below 1000, then rounds smaller results as
 * decimal text, not as binary numbers, and drops trailing zeros.
 */
#include "framework/currencies/CurrenciesHelper.h"

#include <fmt/format.h>

#include <array>

namespace Orvane {
namespace {

constexpr std::array<const char*, 6> kSuffixes = {"", "K", "M", "B", "T", "Qa"};

// `digits` is a non-negative number written with an optional '.', no exponent. Rounds it to
// `decimals` places, halves away from zero, and writes exactly that many places.
std::string RoundDecimalText(const std::string& digits, int decimals) {
    std::string whole = digits, fraction;
    if (auto dot = digits.find('.'); dot != std::string::npos) {
        whole = digits.substr(0, dot);
        fraction = digits.substr(dot + 1);
    }
    if (whole.empty()) whole = "0";
    // Keeps one digit beyond the wanted places; it alone decides the rounding, and short fractions
    // are padded with zeros.
    fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');
    const bool up = fraction.back() >= '5';
    fraction.pop_back();
    std::string all = whole + fraction;
    if (up) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        // A carry out of the first digit: "9.999" to two places goes from 999 to 000, gains a 1
        // and becomes "10.00".
        if (i < 0) all.insert(all.begin(), '1');
    }
    const std::size_t wholeLength = all.size() - static_cast<std::size_t>(decimals);
    return all.substr(0, wholeLength) + "." + all.substr(wholeLength);
}

// The shortest text that reads back as f (f is in [1, 1000) here, so never an exponent).
std::string Shortest(float f) {
    // The float for 1.005 lies slightly below it, but its shortest text is "1.005", so an amount
    // of 1005 rounds up to 1.01K.
    std::string s = fmt::format("{}", f);
    if (s.find_first_of("eE") != std::string::npos) s = fmt::format("{:.9f}", f);
    return s;
}

bool EndsWithZero(const std::string& s) { return !s.empty() && s.back() == '0'; }

}  // namespace

std::string CurrenciesHelper::Format(int value) {
    if (value < 1000) return std::to_string(value);

    float f = static_cast<float>(value);
    std::size_t d = 0;
    while (f >= 1000.0f) {
        f /= 1000.0f;
        ++d;
    }
    const char* suffix = d < kSuffixes.size() ? kSuffixes[d] : "";

    std::string text;
    if (f >= 100.0f) {
        // Cut, not rounded, so 999999 gives 999K and not 1000K.
        text = std::to_string(static_cast<int>(f));
    } else if (f >= 10.0f) {
        text = RoundDecimalText(Shortest(f), 1);
        // "12.0" loses its point and zero and becomes "12".
        if (EndsWithZero(text)) text.resize(text.size() - 2);
    } else {
        text = RoundDecimalText(Shortest(f), 2);
        if (EndsWithZero(text)) {
            // "1.50" stops at "1.5", while "1.00" goes on to "1".
            text.pop_back();
            if (EndsWithZero(text)) text.resize(text.size() - 2);
        }
    }
    return text + suffix;
}

}  // namespace Orvane
