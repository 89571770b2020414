/*
 * Answers layer lookups from the physics settings of the current world; without one, a name gives
 * -1 and a layer an empty string.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

int LayerMask::NameToLayer(std::string_view name) {
    World* world = World::currentOrNull();
    return world ? world->physics().settings().NameToLayer(name) : -1;
}

std::string LayerMask::LayerToName(int layer) {
    World* world = World::currentOrNull();
    return world ? world->physics().settings().LayerToName(layer) : std::string();
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // An empty list gives 0, and repeating a name changes nothing.
    std::uint32_t mask = 0;
    for (std::string_view n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

}  // namespace Engine
