#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the store's classes (StoreController, the StoreDatabase asset and its product
// assets PlayerSkinProduct and CommingSoonProduct, the store window UIStore with its pages,
// cells, tabs and preview) and their enums for data files.
void RegisterStoreComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
