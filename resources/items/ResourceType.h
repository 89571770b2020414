#pragma once
#include <cstdint>
#include <string>

namespace Orvane::Kelporia {

// The item kinds. The numbers are stored in data and compared everywhere: never renumber.
// None means no kind, or any kind, depending on the reader.
enum class ResourceType : std::int32_t {
    None = 0,
    Fish_1 = 1,
    Fish_2 = 2,
    Fish_3 = 3,
    Fish_1_Dead = 4,
    Fish_2_Dead = 5,
    Fish_3_Dead = 6,
    Box = 7,
    Fish_Fillet = 8,
    Sushi_1 = 9,
    Sushi_2 = 10,
    Sushi_3 = 11,
};

// The member's name ("Fish_1"), or its number as text for a value without one.
std::string ResourceTypeName(ResourceType type);

}  // namespace Orvane::Kelporia
