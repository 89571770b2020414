/*
 * Declares the call that registers the food place's component classes.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterCharactersFoodPlaceComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
