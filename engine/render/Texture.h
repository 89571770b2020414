#pragma once
#include <string>
#include <utility>

namespace Engine {

// A texture as the game sees it: a name and a size in pixels. Pixel data belongs to the
// backend that draws it.
class Texture {
public:
    Texture(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int width() const { return width_; }   ///< pixels, >= 0
    int height() const { return height_; } ///< pixels, >= 0

private:
    std::string name_;
    int width_;
    int height_;
};

}  // namespace Engine
