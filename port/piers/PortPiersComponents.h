/*
 * Declares the function that registers the pier components.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterPortPiersComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
