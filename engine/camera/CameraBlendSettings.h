#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

// Blends for particular pairs of virtual cameras, named by their objects' names. "*" stands
// for any camera on either side.
class CameraBlendSettings : public DataAsset {
public:
    static constexpr const char* kAnyCamera = "*";

    struct CustomBlend {
        std::string from;
        std::string to;
        CameraBlendDefinition blend;
        static void Reflect(TypeBuilder<CustomBlend>& t);
    };

    std::vector<CustomBlend> customBlends;

    // The blend for the pair: an exact entry first, then "from to any", then "any to to", then
    // "any to any"; null when none matches. The first entry of a kind wins.
    const CameraBlendDefinition* Find(std::string_view from, std::string_view to) const;

    static void Reflect(TypeBuilder<CameraBlendSettings>& t);
};

}  // namespace Engine
