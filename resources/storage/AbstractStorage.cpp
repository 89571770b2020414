/*
 * Raises the count-changed event with a freshly read Count(), which is not computed without
 * listeners, and registers requiredResource with the type builder.
 */
#include "resources/storage/AbstractStorage.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void AbstractStorage::InvokeOnCountChanged() {
    if (!OnCountChanged.Empty()) OnCountChanged.Invoke(Count());
}

void AbstractStorage::Reflect(Engine::TypeBuilder<AbstractStorage>& t) {
    t.Field("requiredResource", &AbstractStorage::requiredResource);
}

}  // namespace Orvane::Kelporia
