/*
 * Empties a property sheet, after which every getter returns its zero fallback.
 */
#include "engine/render/PropertySheet.h"

#include "engine/render/Texture.h"

namespace Engine {

void PropertySheet::Clear() {
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace Engine
