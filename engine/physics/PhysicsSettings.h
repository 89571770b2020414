#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// The project's physics layers: 32 numbered layers, some of them named, and the collision
// matrix that says which layers meet in trigger contacts. Layer 0 is "Default" unless the data
// names it otherwise; by default every layer meets every layer.
class PhysicsSettings {
public:
    static constexpr int kLayerCount = 32;

    PhysicsSettings();

    // The layer's name, or "" when it is unnamed or out of range.
    const std::string& LayerToName(int layer) const;
    // The layer named so, or -1.
    int NameToLayer(std::string_view name) const;
    // Names a layer; false (and nothing changes) for an index outside 0-31.
    bool SetLayerName(int layer, std::string name);

    // Symmetric; layers outside 0-31 never meet anything.
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    // Bit j set when `layer` meets layer j; 0 for a layer outside 0-31.
    std::uint32_t CollisionMask(int layer) const;

    // Reads {"layers": {"8": "Player", ...}, "ignoreCollisions": [["Player", "Worker"], ...]}.
    // Both keys are optional. On a fault, `error` names the source and the field, and the
    // result is empty.
    static std::optional<PhysicsSettings> FromJson(const nlohmann::json& data, std::string_view source,
                                                   std::string& error);
    static std::optional<PhysicsSettings> FromText(std::string_view text, std::string_view source,
                                                   std::string& error);
    static std::optional<PhysicsSettings> LoadFile(const std::string& path, std::string& error);

private:
    std::array<std::string, kLayerCount> names_;
    std::array<std::uint32_t, kLayerCount> matrix_;  // row per layer, bit per layer it meets
};

}  // namespace Engine
