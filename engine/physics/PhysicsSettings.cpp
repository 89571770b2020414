/*
 * Keeps the layer names and the collision matrix, and builds them from JSON. LoadFile reads the
 * text, FromText parses it, and FromJson checks it and fills a local object that is returned only
 * when the whole document is valid, so a caller never gets half-applied settings. Names must be
 * read before the ignored pairs, which refer to layers by name. The matrix is kept symmetric by
 * writing both rows on each change.
 */
#include "engine/physics/PhysicsSettings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Guards array indices and also shift counts, since shifting a 32-bit value by 32 or more is
// undefined.
bool InRange(int layer) { return layer >= 0 && layer < PhysicsSettings::kLayerCount; }

// LayerToName returns a reference, so its fallback needs static lifetime; a temporary string would
// dangle.
const std::string kEmpty;

// A layer index written as a JSON object key: digits only, 0 to 31.
std::optional<int> ParseIndex(const std::string& key) {
    int value = -1;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, value);
    // from_chars stops at the first character it can't use, so "8x" parses as 8 and is caught by
    // ptr != end. "-1" parses whole and fails the range check.
    if (key.empty() || ec != std::errc{} || ptr != end || !InRange(value)) return std::nullopt;
    if (key != std::to_string(value)) return std::nullopt;  // "08" would name layer 8 twice
    return value;
}

}  // namespace

PhysicsSettings::PhysicsSettings() {
    names_[0] = "Default";
    // All bits set: every layer meets all 32, itself included.
    matrix_.fill(0xFFFFFFFFu);
}

const std::string& PhysicsSettings::LayerToName(int layer) const {
    return InRange(layer) ? names_[static_cast<std::size_t>(layer)] : kEmpty;
}

int PhysicsSettings::NameToLayer(std::string_view name) const {
    // Unnamed layers hold "", so an empty search would otherwise match the first of them.
    if (name.empty()) return -1;
    // The lowest index wins if SetLayerName, which does not check for duplicates, gave two layers
    // the same name.
    for (int i = 0; i < kLayerCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

bool PhysicsSettings::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) return false;
    names_[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
    if (!InRange(a) || !InRange(b)) return false;
    return (matrix_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) return;
    // With a equal to b both references are the same row, and the second write repeats the first
    // harmlessly.
    auto& ra = matrix_[static_cast<std::size_t>(a)];
    auto& rb = matrix_[static_cast<std::size_t>(b)];
    if (collide) {
        // Row a gets bit b and row b gets bit a: for layers 3 and 8, row 3 gains 1 << 8 and row 8
        // gains 1 << 3. Changing one row alone would make LayersCollide depend on argument order.
        ra |= 1u << b;
        rb |= 1u << a;
    } else {
        ra &= ~(1u << b);
        rb &= ~(1u << a);
    }
}

std::uint32_t PhysicsSettings::CollisionMask(int layer) const {
    return InRange(layer) ? matrix_[static_cast<std::size_t>(layer)] : 0u;
}

std::optional<PhysicsSettings> PhysicsSettings::FromJson(const nlohmann::json& data, std::string_view source,
                                                         std::string& error) {
    auto fail = [&](std::string message) -> std::optional<PhysicsSettings> {
        error = fmt::format("{}: {}", source, message);
        return std::nullopt;
    };
    if (!data.is_object()) return fail("physics settings must be a JSON object");
    // A misspelt key is an error here; otherwise its settings would be dropped silently.
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != "layers" && it.key() != "ignoreCollisions")
            return fail(fmt::format("unknown field \"{}\" (expected \"layers\" or \"ignoreCollisions\")", it.key()));

    PhysicsSettings settings;
    if (auto layers = data.find("layers"); layers != data.end()) {
        if (!layers->is_object()) return fail("\"layers\" must be an object of layer index to name");
        for (auto it = layers->begin(); it != layers->end(); ++it) {
            const auto index = ParseIndex(it.key());
            if (!index) return fail(fmt::format("layers.\"{}\": a layer index must be a whole number from 0 to 31", it.key()));
            if (!it->is_string() || it->get_ref<const std::string&>().empty())
                return fail(fmt::format("layers.\"{}\": the name must be a non-empty text", it.key()));
            const std::string& name = it->get_ref<const std::string&>();
            // Layer 0 starts as "Default", so {"3": "Default"} alone is refused. {"0": "Ground",
            // "3": "Default"} passes, because nlohmann::json iterates keys in sorted order and
            // layer 0 gives up the name first.
            const int other = settings.NameToLayer(name);
            if (other >= 0 && other != *index)
                return fail(fmt::format("layers.\"{}\": the name \"{}\" is already layer {}", it.key(), name, other));
            settings.SetLayerName(*index, name);
        }
    }
    if (auto ignore = data.find("ignoreCollisions"); ignore != data.end()) {
        if (!ignore->is_array()) return fail("\"ignoreCollisions\" must be a list of pairs of layer names");
        for (std::size_t i = 0; i < ignore->size(); ++i) {
            const auto& pair = (*ignore)[i];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                return fail(fmt::format("ignoreCollisions[{}]: expected a pair of layer names", i));
            int layers[2];
            for (int k = 0; k < 2; ++k) {
                const std::string& name = pair[static_cast<std::size_t>(k)].get_ref<const std::string&>();
                layers[k] = settings.NameToLayer(name);
                // A name resolves if the block above set it, or if it is "Default" and layer 0
                // still has it.
                if (layers[k] < 0) return fail(fmt::format("ignoreCollisions[{}]: no layer is named \"{}\"", i, name));
            }
            settings.SetLayersCollide(layers[0], layers[1], false);
        }
    }
    // Clears any message left from an earlier call, so an empty error goes with success.
    error.clear();
    return settings;
}

std::optional<PhysicsSettings> PhysicsSettings::FromText(std::string_view text, std::string_view source,
                                                         std::string& error) {
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // Malformed text becomes an ordinary error result; the parse exception does not reach the
        // caller.
        error = fmt::format("{}: not valid JSON: {}", source, e.what());
        return std::nullopt;
    }
    return FromJson(data, source, error);
}

std::optional<PhysicsSettings> PhysicsSettings::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot open the physics settings", path);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which the parser then reports as invalid JSON.
    text << in.rdbuf();
    return FromText(text.str(), path, error);
}

}  // namespace Engine
