#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Layer look-ups by name in the current world's physics settings, and layer-mask bits.
class LayerMask {
public:
    static constexpr std::uint32_t Everything = 0xFFFFFFFFu;
    static constexpr std::uint32_t Nothing = 0u;

    // The bit of one layer; 0 for a layer outside 0-31.
    static constexpr std::uint32_t Bit(int layer) {
        return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
    }
    // The layer named so, or -1 (also when no world exists).
    static int NameToLayer(std::string_view name);
    // The layer's name, or "".
    static std::string LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
