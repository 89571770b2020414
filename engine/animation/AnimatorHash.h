#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

// The id of an animator parameter or state name: 32-bit FNV-1a of its UTF-8 bytes. Stable
// across runs and builds, so game code may keep ids in statics.
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace Engine
