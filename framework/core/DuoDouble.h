#pragma once
#include <string>

namespace Orvane {

// A range of two doubles; the draw is first + r * (second - first) with r in [0, 1).
struct DuoDouble {
    double firstValue = 0;
    double secondValue = 0;

    DuoDouble() = default;
    DuoDouble(double first, double second) : firstValue(first), secondValue(second) {}
    explicit DuoDouble(double value) : firstValue(value), secondValue(value) {}

    double RandomBetween() const;
    std::string ToString() const;

    // Component by component; a zero divisor throws std::domain_error.
    friend DuoDouble operator*(const DuoDouble& a, const DuoDouble& b);
    friend DuoDouble operator/(const DuoDouble& a, const DuoDouble& b);
    friend bool operator==(const DuoDouble&, const DuoDouble&) = default;
};

}  // namespace Orvane
