#pragma once
// Trigger contacts and overlap queries. Placeholder until the physics module lands.
namespace Engine {

class World;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world) : world_(world) {}
    // Computes contacts for one fixed step and fires enter and exit hooks.
    void Step() {}

private:
    World& world_;
};

}  // namespace Engine
