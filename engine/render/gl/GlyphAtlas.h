#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Font;
}

namespace Engine::Gl {

// One single-channel texture holding rasterised glyphs (stb_truetype) at the pixel sizes texts
// are shown at, and a white corner that plain fills sample, so that the whole interface draws
// from one texture. Glyphs are packed in shelves; when the texture is full, what does not fit is
// left out for that frame and the atlas starts afresh at the next one.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;     ///< texture side, pixels
    static constexpr int kMinPixels = 4;   ///< smallest rasterised em size, pixels
    static constexpr int kMaxPixels = 192; ///< largest; bigger texts are scaled up from it

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    void Init();
    unsigned texture() const { return texture_; }
    // Texture coordinate of a white texel.
    Vector2 whiteUv() const { return {1.0f / kSize, 1.0f / kSize}; }

    // Starts a frame: clears the atlas when the last frame overflowed it, uploads new glyphs.
    void BeginFrame();
    // Sends the glyphs rasterised since the last upload (call before drawing).
    void Upload();

    // Texture coordinates of the glyph's ink box (Font::GlyphBox) rasterised at an em size of
    // `pixels`; false when the glyph draws nothing or does not fit.
    bool Find(const Font& font, int glyph, int pixels, Vector2& uvMin, Vector2& uvMax);

    int glyphCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        bool drawn = false;
        Vector2 uvMin{0.0f}, uvMax{0.0f};
    };
    struct FontState;
    FontState* StateOf(const Font& font);
    bool Place(int w, int h, int& x, int& y);
    void Reset();

    std::vector<unsigned char> pixels_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<const Font*, std::unique_ptr<FontState>> fonts_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyMinY_ = kSize, dirtyMaxY_ = 0;  // rows to upload
    bool overflowed_ = false;
    unsigned texture_ = 0;
};

}  // namespace Engine::Gl
