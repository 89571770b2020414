#pragma once
#include "framework/core/DuoFieldCodecs.h"
#include <string>

#include "engine/core/Math.h"

namespace Orvane {

// A box of vectors for randomised settings: each axis is its own range.
struct DuoVector3 {
    Engine::Vector3 firstValue{0.0f};
    Engine::Vector3 secondValue{0.0f};

    DuoVector3() = default;
    DuoVector3(const Engine::Vector3& first, const Engine::Vector3& second) : firstValue(first), secondValue(second) {}
    explicit DuoVector3(const Engine::Vector3& value) : firstValue(value), secondValue(value) {}

    // x, y and z drawn in that order, each uniformly between the same axes of the two ends.
    Engine::Vector3 RandomBetween() const;
    // "((x, y, z), (x, y, z))" with one decimal per number.
    std::string ToString() const;

    // Component by component; a zero divisor throws std::domain_error.
    friend DuoVector3 operator*(const DuoVector3& a, const DuoVector3& b);
    friend DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b);
    friend bool operator==(const DuoVector3&, const DuoVector3&) = default;
};

}  // namespace Orvane

// In data: {"firstValue": a, "secondValue": b}.
template <>
struct Engine::FieldCodec<Orvane::DuoVector3> : Orvane::Detail::DuoCodec<Orvane::DuoVector3, Engine::Vector3> {};
