#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Rect.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class Texture;
template <class T>
class TypeBuilder;

// A named piece of a texture: its rectangle in the texture's pixels, its pivot and how many
// pixels make one world unit. A sprite may have no texture (headless icons that only need a
// size). A data asset (assets/data/<name>.json).
class Sprite : public DataAsset {
public:
    Sprite() = default;
    // `pivot` is normalised within the rectangle: (0, 0) its lower-left, (0.5, 0.5) its centre.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // A sprite over a whole texture.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Pixels of the texture; the whole texture when no rectangle was given.
    Rect rect() const;
    // Pixels from the rectangle's lower-left corner.
    Vector2 pivot() const;
    const Vector2& normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 100.0f; }
    // Multiplies whatever draws the sprite; a sprite without a texture shows as a patch of it.
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    // Local box in world units around the pivot (z extent 0).
    Bounds bounds() const;

    static void Reflect(TypeBuilder<Sprite>& t);

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;                      ///< empty: the whole texture
    Vector2 pivot_{0.5f, 0.5f};      ///< normalised in the rectangle
    float pixelsPerUnit_ = 100.0f;   ///< > 0
    Color color_{1, 1, 1, 1};
};

}  // namespace Engine
