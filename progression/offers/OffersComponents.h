/*
 * Declares the call that registers the offer components.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterOffersComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
