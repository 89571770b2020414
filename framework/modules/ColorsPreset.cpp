/*
 * Describes a colour preset and its three kinds of item to the engine's type builder, pairing a
 * string key with a member for each field. The outer preset lists its item vectors by key, and
 * each item type describes its own contents. Texture.h is included here because the header only
 * forward-declares the texture class.
 */
#include "framework/modules/ColorsPreset.h"

#include "engine/render/Texture.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {

void ColorsPreset::MaterialPresetItem::Reflect(Engine::TypeBuilder<MaterialPresetItem>& t) {
    t.Field("name", &MaterialPresetItem::name)
        .Field("uuid", &MaterialPresetItem::uuid)
        .Field("groupUUID", &MaterialPresetItem::groupUUID)
        .Field("albedoColor", &MaterialPresetItem::albedoColor)
        .Field("isEmisionEnabled", &MaterialPresetItem::isEmisionEnabled)
        .Field("emissionColor", &MaterialPresetItem::emissionColor);
}

void ColorsPreset::UIImagePresetItem::Reflect(Engine::TypeBuilder<UIImagePresetItem>& t) {
    t.Field("name", &UIImagePresetItem::name)
        .Field("uuid", &UIImagePresetItem::uuid)
        .Field("groupUUID", &UIImagePresetItem::groupUUID)
        .Field("color", &UIImagePresetItem::color);
}

void ColorsPreset::TexturePresetItem::Reflect(Engine::TypeBuilder<TexturePresetItem>& t) {
    t.Field("name", &TexturePresetItem::name)
        .Field("uuid", &TexturePresetItem::uuid)
        .Field("groupUUID", &TexturePresetItem::groupUUID)
        .Field("texture", &TexturePresetItem::texture);
}

void ColorsPreset::Reflect(Engine::TypeBuilder<ColorsPreset>& t) {
    t.Field("name", &ColorsPreset::name)
        .Field("materialPresetItems", &ColorsPreset::materialPresetItems)
        .Field("uIImagePresetItems", &ColorsPreset::uIImagePresetItems)
        .Field("texturePresetItems", &ColorsPreset::texturePresetItems);
}

}  // namespace Orvane
