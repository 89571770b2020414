/*
 * Declares the ship choice registration; the forward declaration spares includers the registry's
 * header.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterPortShipChoiceComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
