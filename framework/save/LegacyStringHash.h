#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {

// The non-randomised 32-bit string hash of the .NET run time that save keys were always made
// with; stored saves depend on every bit of it. Text is taken as UTF-16 code units and ends at
// the first zero unit.
class LegacyStringHash {
public:
    static std::int32_t Compute(std::u16string_view units);
    // UTF-8 text, decoded to UTF-16 first (a malformed sequence counts as U+FFFD).
    static std::int32_t Compute(std::string_view utf8);
    static std::u16string ToUtf16(std::string_view utf8);
};

}  // namespace Orvane
