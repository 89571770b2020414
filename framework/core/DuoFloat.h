#pragma once
#include "framework/core/DuoFieldCodecs.h"
#include <string>

#include "engine/core/Math.h"

namespace Orvane {

// A range of two floats for randomised settings; either end may be the larger.
struct DuoFloat {
    float firstValue = 0;
    float secondValue = 0;

    DuoFloat() = default;
    DuoFloat(float first, float second) : firstValue(first), secondValue(second) {}
    explicit DuoFloat(float value) : firstValue(value), secondValue(value) {}
    explicit DuoFloat(const Engine::Vector2& v) : firstValue(v.x), secondValue(v.y) {}

    // Uniform float between the two values, both included.
    float RandomBetween() const;

    explicit operator Engine::Vector2() const { return {firstValue, secondValue}; }
    // "(0.9, 1.1)": one decimal each, always a decimal point.
    std::string ToString() const;

    // Component by component; a zero divisor throws std::domain_error.
    friend DuoFloat operator*(const DuoFloat& a, const DuoFloat& b);
    friend DuoFloat operator/(const DuoFloat& a, const DuoFloat& b);
    friend bool operator==(const DuoFloat&, const DuoFloat&) = default;
};

}  // namespace Orvane

// In data: {"firstValue": a, "secondValue": b}.
template <>
struct Engine::FieldCodec<Orvane::DuoFloat> : Orvane::Detail::DuoCodec<Orvane::DuoFloat, float> {};
