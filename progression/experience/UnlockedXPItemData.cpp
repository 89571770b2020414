/*
 * Exposes the cell's four stored fields to the type builder by name; IsSkin needs no entry because
 * it is derived from type.
 */
#include "progression/experience/UnlockedXPItemData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void UnlockedXPItemData::Reflect(Engine::TypeBuilder<UnlockedXPItemData>& t) {
    t.Field("icon", &UnlockedXPItemData::icon)
        .Field("description", &UnlockedXPItemData::description)
        .Field("type", &UnlockedXPItemData::type)
        .Field("highlight", &UnlockedXPItemData::highlight);
}

}  // namespace Orvane::Kelporia
