#pragma once
#include <memory>
#include <string>

#include "engine/physics/Bounds.h"
#include "engine/render/Rect.h"

namespace Engine {

class Texture;

// A named piece of a texture: its rectangle in the texture's pixels, its pivot and how many
// pixels make one world unit. A sprite may have no texture (headless icons that only need a
// size).
class Sprite {
public:
    // `pivot` is normalised within the rectangle: (0, 0) its lower-left, (0.5, 0.5) its centre.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // A sprite over a whole texture.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }                ///< pixels of the texture
    const Vector2& pivot() const { return pivot_; }           ///< pixels from the rectangle's lower-left
    float pixelsPerUnit() const { return pixelsPerUnit_; }    ///< > 0
    // Local box in world units around the pivot (z extent 0).
    Bounds bounds() const;

private:
    Sprite() = default;
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.0f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace Engine
