/*
 * Draws whole numbers from a range whose ends may come in either order, and does pairwise
 * arithmetic whose overflow is defined: products wrap, quotients throw.
 */
#include "framework/core/DuoInt.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Random.h"

namespace Orvane {
namespace {

int WrappingProduct(int a, int b) {
    // Signed overflow is undefined in C++, while unsigned arithmetic is modulo 2^32: 65536 * 65536
    // gives 0.
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

int CheckedQuotient(int a, int b) {
    if (b == 0) throw std::domain_error("DuoInt division by zero");
    // The quotient would be 2147483648, one above the int maximum.
    if (a == INT_MIN && b == -1) throw std::domain_error("DuoInt division overflows");
    return a / b;
}

}  // namespace

int DuoInt::RandomBetween() const {
    const int low = std::min(firstValue, secondValue);
    const int high = std::max(firstValue, secondValue);
    if (high < INT_MAX) return Engine::Random::Range(low, high + 1);
    // The exclusive end would overflow: draw over the 64-bit span instead.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1u;
    // For the ends 2147483645 and 2147483647 the span is 3; a raw draw of 7 leaves 1 and returns
    // 2147483646.
    return static_cast<int>(low + static_cast<std::int64_t>(Engine::Random::NextUInt() % span));
}

std::string DuoInt::ToString() const { return fmt::format("({}, {})", firstValue, secondValue); }

DuoInt operator*(const DuoInt& a, const DuoInt& b) {
    return {WrappingProduct(a.firstValue, b.firstValue), WrappingProduct(a.secondValue, b.secondValue)};
}

DuoInt operator/(const DuoInt& a, const DuoInt& b) {
    return {CheckedQuotient(a.firstValue, b.firstValue), CheckedQuotient(a.secondValue, b.secondValue)};
}

}  // namespace Orvane
