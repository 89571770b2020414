#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the collider classes for data files: "BoxCollider", "SphereCollider",
// "CapsuleCollider".
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
