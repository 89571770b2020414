#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A place at a stall where one customer stands while its stack is filled.
struct MarketCustomerPositionData {
    Engine::Handle<Engine::Transform> customerPosition;
    bool isOcupied = false;

    // The place's world position; the origin when its transform is missing.
    Engine::Vector3 CustomerPosition() const;

    static void Reflect(Engine::TypeBuilder<MarketCustomerPositionData>& t);
};

}  // namespace Orvane::Kelporia
