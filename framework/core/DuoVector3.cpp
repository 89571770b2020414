/*
 * Treats a pair of vectors as three independent ranges, one per axis, so a draw makes three engine
 * calls and lands in the box between the two corners. Text and arithmetic also go component by
 * component.
 */
#include "framework/core/DuoVector3.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "framework/core/NumberText.h"

namespace Orvane {
namespace {

std::string VectorText(const Engine::Vector3& v) {
    return "(" + NumberText::OneDecimal(v.x) + ", " + NumberText::OneDecimal(v.y) + ", " + NumberText::OneDecimal(v.z) + ")";
}

// -0.0 counts as zero here, NaN does not.
bool AnyZero(const Engine::Vector3& v) { return v.x == 0.0f || v.y == 0.0f || v.z == 0.0f; }

}  // namespace

Engine::Vector3 DuoVector3::RandomBetween() const {
    // Separate statements: the draws must happen in x, y, z order.
    const float x = Engine::Random::Range(firstValue.x, secondValue.x);
    const float y = Engine::Random::Range(firstValue.y, secondValue.y);
    const float z = Engine::Random::Range(firstValue.z, secondValue.z);
    return {x, y, z};
}

std::string DuoVector3::ToString() const { return "(" + VectorText(firstValue) + ", " + VectorText(secondValue) + ")"; }

DuoVector3 operator*(const DuoVector3& a, const DuoVector3& b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
}

DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b) {
    // All six divisors are tested before any division, so the operator either throws or returns a
    // full result.
    if (AnyZero(b.firstValue) || AnyZero(b.secondValue)) throw std::domain_error("DuoVector3 division by zero");
    return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
}

}  // namespace Orvane
