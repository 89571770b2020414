/*
 * Draws, prints, multiplies and divides pairs of floats, with one engine call per draw and text
 * from NumberText.
 */
#include "framework/core/DuoFloat.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "framework/core/NumberText.h"

namespace Orvane {

float DuoFloat::RandomBetween() const { return Engine::Random::Range(firstValue, secondValue); }

std::string DuoFloat::ToString() const {
    return "(" + NumberText::OneDecimal(firstValue) + ", " + NumberText::OneDecimal(secondValue) + ")";
}

DuoFloat operator*(const DuoFloat& a, const DuoFloat& b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
}

DuoFloat operator/(const DuoFloat& a, const DuoFloat& b) {
    // Both divisors are tested first, -0.0 included, as a float division by zero would yield
    // infinity or NaN without an error.
    if (b.firstValue == 0.0f || b.secondValue == 0.0f) throw std::domain_error("DuoFloat division by zero");
    return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
}

}  // namespace Orvane
