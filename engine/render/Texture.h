#pragma once
#include <algorithm>
#include <string>

#include "engine/scene/DataAsset.h"

namespace Engine {

template <class T>
class TypeBuilder;

// A texture as the game sees it: a name and a size in pixels. Pixel data belongs to the
// backend that draws it. A data asset (assets/data/<name>.json).
class Texture : public DataAsset {
public:
    Texture() = default;
    Texture(std::string name, int width, int height);

    int width() const { return std::max(0, width_); }   ///< pixels
    int height() const { return std::max(0, height_); } ///< pixels

    static void Reflect(TypeBuilder<Texture>& t);

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Engine
