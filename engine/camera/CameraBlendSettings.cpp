/*
 * Looks up the blend for a pair of cameras in the asset's list, and describes the list and its
 * entries to the type builder.
 */
#include "engine/camera/CameraBlendSettings.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

const CameraBlendDefinition* CameraBlendSettings::Find(std::string_view from, std::string_view to) const {
    const std::string_view any = kAnyCamera;
    const std::string_view tries[4][2] = {{from, to}, {from, any}, {any, to}, {any, any}};
    // The pattern is the outer loop, so specificity beats list order: going from A to B, an entry
    // {A, *} wins even when {*, B} stands before it.
    for (const auto& pair : tries)
        for (const CustomBlend& b : customBlends)
            if (b.from == pair[0] && b.to == pair[1]) return &b.blend;
    return nullptr;
}

void CameraBlendSettings::CustomBlend::Reflect(TypeBuilder<CustomBlend>& t) {
    t.Field("from", &CustomBlend::from).Field("to", &CustomBlend::to).Field("blend", &CustomBlend::blend);
}

void CameraBlendSettings::Reflect(TypeBuilder<CameraBlendSettings>& t) {
    t.Field("customBlends", &CameraBlendSettings::customBlends);
}

}  // namespace Engine
