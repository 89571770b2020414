/*
 * Builds a named texture, storing its size unclamped; the getters clamp.
 */
#include "engine/render/Texture.h"

namespace Engine {

Texture::Texture(std::string name, int width, int height) : width_(width), height_(height) { SetName(std::move(name)); }

}  // namespace Engine
