#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// One seat at a food-place table: where the customer stands to sit, where the dish being eaten
// lies, and the chair that grows in while the seat is used.
struct TablePositionData {
    Engine::Handle<Engine::Transform> customerPosition;
    Engine::Handle<Engine::Transform> dishPosition;
    Engine::Handle<Engine::GameObject> chair;

    // World positions; the origin when the point is missing.
    Engine::Vector3 CustomerPosition() const;
    Engine::Vector3 DishPosition() const;
    Engine::GameObject* Chair() const { return chair.get(); }

    static void Reflect(Engine::TypeBuilder<TablePositionData>& t);
};

}  // namespace Orvane::Kelporia
