#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)) {}

}  // namespace Engine
