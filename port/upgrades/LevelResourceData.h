#pragma once
#include "resources/items/ResourceType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// An item kind of a level with its price.
struct LevelResourceData {
    ResourceType type = ResourceType::None;
    int cost = 0;

    static void Reflect(Engine::TypeBuilder<LevelResourceData>& t);
};

}  // namespace Orvane::Kelporia
