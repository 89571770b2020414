/*
 * Binds the fields of an item row to their data names; the key "template" maps to the member
 * `templ`, since `template` is a reserved word in C++.
 */
#include "resources/items/ResourceData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ResourceData::Reflect(Engine::TypeBuilder<ResourceData>& t) {
    t.Field("type", &ResourceData::type)
        .Field("price", &ResourceData::price)
        .Field("template", &ResourceData::templ)
        .Field("poolSize", &ResourceData::poolSize)
        .Field("icon", &ResourceData::icon)
        .Field("minimalisticIcon", &ResourceData::minimalisticIcon)
        .Field("minimalisticIconColor", &ResourceData::minimalisticIconColor);
}

}  // namespace Orvane::Kelporia
