/*
 * Declares the single call that registers the port's tutorial components.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterPortTutorialsComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
