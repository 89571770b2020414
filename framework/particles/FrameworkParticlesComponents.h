#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

// The particle and trigger helper classes that scene data may name.
void RegisterFrameworkParticlesComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
