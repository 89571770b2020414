#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the render components (MeshFilter, MeshRenderer, SpriteRenderer, LineRenderer,
// Camera, ParticleSystem), the render data assets (Material, Texture, Sprite) and their enums
// for data files.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Engine
