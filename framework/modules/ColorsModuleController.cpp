/*
 * Recolours a set of shared materials from one of several colour presets. The level and random
 * loaders only work out an index; SelectPreset does the work, writing colours, emission and
 * textures into the referenced materials and then announcing the preset. Init makes this
 * controller the current instance, which SelectPreset itself does not need.
 */
#include "framework/modules/ColorsModuleController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {

void ColorsModuleController::MaterialReference::Reflect(Engine::TypeBuilder<MaterialReference>& t) {
    t.Field("name", &MaterialReference::name)
        .Field("uuid", &MaterialReference::uuid)
        .Field("groupUUID", &MaterialReference::groupUUID)
        .Field("material", &MaterialReference::material);
}

void ColorsModuleController::UIImageReference::Reflect(Engine::TypeBuilder<UIImageReference>& t) {
    t.Field("name", &UIImageReference::name)
        .Field("uuid", &UIImageReference::uuid)
        .Field("groupUUID", &UIImageReference::groupUUID);
}

void ColorsModuleController::TextureReference::Reflect(Engine::TypeBuilder<TextureReference>& t) {
    t.Field("name", &TextureReference::name)
        .Field("uuid", &TextureReference::uuid)
        .Field("groupUUID", &TextureReference::groupUUID)
        .Field("material", &TextureReference::material);
}

void ColorsModuleController::Reflect(Engine::TypeBuilder<ColorsModuleController>& t) {
    t.Field("colorPresetsDatabase", &ColorsModuleController::colorPresetsDatabase)
        .Field("selectedPreset", &ColorsModuleController::selectedPreset)
        .Field("materialReferences", &ColorsModuleController::materialReferences)
        .Field("uIImageReferences", &ColorsModuleController::uIImageReferences)
        .Field("textureReferences", &ColorsModuleController::textureReferences);
}

ColorsModuleController::~ColorsModuleController() {
    // Another controller may have become current through a later Init, and its registration has to
    // survive this one's end.
    if (instance == this) instance = nullptr;
}

void ColorsModuleController::Init() { instance = this; }

void ColorsModuleController::SelectPreset(int newSelectedPreset) {
    const int count = static_cast<int>(colorPresetsDatabase.size());
    if (count == 0) {
        Engine::Debug::LogError("[Colors Module]: '{}' has no presets; nothing is recoloured.", name());
        return;
    }
    // An index out of range picks the nearest preset: with three presets, 5 becomes 2 and -1
    // becomes 0. The clamped number is what gets stored and announced.
    selectedPreset = std::clamp(newSelectedPreset, 0, count - 1);
    const ColorsPreset& preset = colorPresetsDatabase[static_cast<std::size_t>(selectedPreset)];
    // A reference without an item of its own (a preset shorter than the references) keeps its look.
    const std::size_t materials = std::min(materialReferences.size(), preset.materialPresetItems.size());
    // Items and references are paired by position, without comparing names or uuids, so reordering
    // one list alone would give materials the wrong colours.
    for (std::size_t i = 0; i < materials; ++i) {
        Engine::Material* material = materialReferences[i].material.get();
        if (!material) continue;
        const ColorsPreset::MaterialPresetItem& item = preset.materialPresetItems[i];
        material->SetColor(item.albedoColor);
        if (item.isEmisionEnabled) {
            material->SetColor(EMISSION, item.emissionColor);
            material->EnableKeyword(EMISSION);
        }
    }
    const std::size_t textures = std::min(textureReferences.size(), preset.texturePresetItems.size());
    for (std::size_t i = 0; i < textures; ++i)
        if (Engine::Material* material = textureReferences[i].material.get())
            material->SetMainTexture(preset.texturePresetItems[i].texture);
    // Raised after the materials and textures are set, so listeners find the new look in place.
    // With no presets at all, the early return skips it.
    OnPresetLoadedEvent.Invoke(selectedPreset);
}

void ColorsModuleController::LoadPresetByLevel(int levelNumber) {
    const int count = static_cast<int>(colorPresetsDatabase.size());
    // Levels cycle through the presets: with three of them, level 7 loads preset 1. The count
    // check avoids a remainder by zero, and a negative remainder is clamped to 0 in SelectPreset.
    SelectPreset(count > 0 ? levelNumber % count : 0);
}

void ColorsModuleController::LoadRandomPreset() {
    // The upper bound is exclusive, so the draw covers each preset index; an empty database ends
    // in SelectPreset's error message.
    SelectPreset(Engine::Random::Range(0, static_cast<int>(colorPresetsDatabase.size())));
}

}  // namespace Orvane
