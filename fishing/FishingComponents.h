/*
 * Declares the one function that registers the fishing components and enum.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterFishingComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
