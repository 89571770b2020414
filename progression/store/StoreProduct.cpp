/*
 * Binds the six data fields of a catalogue entry to string names for the engine's type builder;
 * the virtual methods keep their inline defaults.
 */
#include "progression/store/StoreProduct.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void StoreProduct::Reflect(Engine::TypeBuilder<StoreProduct>& t) {
    t.Field("id", &StoreProduct::id)
        .Field("productName", &StoreProduct::productName)
        .Field("page", &StoreProduct::page)
        .Field("type", &StoreProduct::type)
        .Field("behaviourType", &StoreProduct::behaviourType)
        .Field("isDefault", &StoreProduct::isDefault);
}

}  // namespace Orvane::Kelporia
