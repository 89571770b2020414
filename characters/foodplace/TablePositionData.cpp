/*
 * Resolves a seat's scene points to world positions at each call, so a moved table is followed.
 */
#include "characters/foodplace/TablePositionData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// The origin is also a valid position, so callers cannot tell a missing point from a seat placed
// there.
Engine::Vector3 TablePositionData::CustomerPosition() const {
    const Engine::Transform* t = customerPosition.get();
    return t ? t->position() : Engine::Vector3(0.0f);
}

Engine::Vector3 TablePositionData::DishPosition() const {
    const Engine::Transform* t = dishPosition.get();
    return t ? t->position() : Engine::Vector3(0.0f);
}

void TablePositionData::Reflect(Engine::TypeBuilder<TablePositionData>& t) {
    t.Field("customerPosition", &TablePositionData::customerPosition)
        .Field("dishPosition", &TablePositionData::dishPosition)
        .Field("chair", &TablePositionData::chair);
}

}  // namespace Orvane::Kelporia
