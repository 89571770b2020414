/*
 * Reads the transform through its handle on every call, so a place that has moved gives its
 * current position, and registers both fields by name with the type builder.
 */
#include "characters/market/MarketCustomerPositionData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

Engine::Vector3 MarketCustomerPositionData::CustomerPosition() const {
    const Engine::Transform* t = customerPosition.get();
    return t ? t->position() : Engine::Vector3(0.0f);
}

void MarketCustomerPositionData::Reflect(Engine::TypeBuilder<MarketCustomerPositionData>& t) {
    t.Field("customerPosition", &MarketCustomerPositionData::customerPosition)
        .Field("isOcupied", &MarketCustomerPositionData::isOcupied);
}

}  // namespace Orvane::Kelporia
