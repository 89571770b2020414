#pragma once
#include "framework/core/DuoFieldCodecs.h"
#include <glm/vec2.hpp>
#include <string>

namespace Orvane {

// A range of two integers for randomised settings; either end may be the larger.
struct DuoInt {
    int firstValue = 0;
    int secondValue = 0;

    DuoInt() = default;
    DuoInt(int first, int second) : firstValue(first), secondValue(second) {}
    explicit DuoInt(int value) : firstValue(value), secondValue(value) {}
    explicit DuoInt(const glm::ivec2& v) : firstValue(v.x), secondValue(v.y) {}

    // Uniform integer between the two values, both included.
    int RandomBetween() const;

    explicit operator glm::ivec2() const { return {firstValue, secondValue}; }
    // "(first, second)".
    std::string ToString() const;

    // Component by component; products wrap around, a zero divisor (or the one overflowing
    // quotient, the lowest value by -1) throws std::domain_error.
    friend DuoInt operator*(const DuoInt& a, const DuoInt& b);
    friend DuoInt operator/(const DuoInt& a, const DuoInt& b);
    friend bool operator==(const DuoInt&, const DuoInt&) = default;
};

}  // namespace Orvane

// In data: {"firstValue": a, "secondValue": b}.
template <>
struct Engine::FieldCodec<Orvane::DuoInt> : Orvane::Detail::DuoCodec<Orvane::DuoInt, int> {};
