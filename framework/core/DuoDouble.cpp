/*
 * Draws, prints, multiplies and divides pairs of doubles; each draw takes two numbers from
 * Engine::Random.
 */
#include "framework/core/DuoDouble.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/Random.h"
#include "framework/core/NumberText.h"

namespace Orvane {

double DuoDouble::RandomBetween() const {
    // 53 random bits give a uniform double in [0, 1).
    const std::uint64_t hi = Engine::Random::NextUInt() >> 5;  // 27 bits
    const std::uint64_t lo = Engine::Random::NextUInt() >> 6;  // 26 bits
    // hi fills the upper 27 bits and lo the lower 26. With hi = 2^26 and lo = 0 the quotient is
    // 0.5, so the range (2, 4) gives 3.
    const double r = static_cast<double>((hi << 26) | lo) / 9007199254740992.0;  // 2^53
    return firstValue + r * (secondValue - firstValue);
}

std::string DuoDouble::ToString() const {
    return "(" + NumberText::OneDecimalDouble(firstValue) + ", " + NumberText::OneDecimalDouble(secondValue) + ")";
}

DuoDouble operator*(const DuoDouble& a, const DuoDouble& b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
}

DuoDouble operator/(const DuoDouble& a, const DuoDouble& b) {
    // Tested before either quotient, since floating-point division would give infinity or NaN
    // instead of failing.
    if (b.firstValue == 0.0 || b.secondValue == 0.0) throw std::domain_error("DuoDouble division by zero");
    return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
}

}  // namespace Orvane
