#include "engine/render/gl/GlyphAtlas.h"

#include <epoxy/gl.h>

// The rasteriser is private to this file (the interface's Font keeps its own for metrics).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wcast-qual"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace Engine::Gl {
namespace {

constexpr int kPad = 1;          // empty pixels round each glyph, so neighbours never bleed in
constexpr int kWhiteSide = 4;    // the white corner, pixels

std::uint64_t Key(const Font& font, int glyph, int pixels) {
    // Fonts are few; their addresses' low bits are enough to tell them apart in one atlas.
    const auto f = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&font) & 0xFFFFFu);
    return (f << 40) | (static_cast<std::uint64_t>(pixels & 0xFF) << 32) | static_cast<std::uint32_t>(glyph);
}

}  // namespace

struct GlyphAtlas::FontState {
    stbtt_fontinfo info{};
    bool ok = false;
};

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) { Reset(); }

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void GlyphAtlas::Init() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    dirtyMinY_ = kSize;
    dirtyMaxY_ = 0;
}

void GlyphAtlas::Reset() {
    std::fill(pixels_.begin(), pixels_.end(), static_cast<unsigned char>(0));
    for (int y = 0; y < kWhiteSide; ++y)
        for (int x = 0; x < kWhiteSide; ++x) pixels_[static_cast<std::size_t>(y) * kSize + x] = 255;
    entries_.clear();
    shelfX_ = kWhiteSide + kPad;
    shelfY_ = 0;
    shelfHeight_ = kWhiteSide + kPad;
    dirtyMinY_ = 0;
    dirtyMaxY_ = kSize;
    overflowed_ = false;
}

void GlyphAtlas::BeginFrame() {
    if (overflowed_) Reset();
}

void GlyphAtlas::Upload() {
    if (!texture_ || dirtyMinY_ >= dirtyMaxY_) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyMinY_, kSize, dirtyMaxY_ - dirtyMinY_, GL_RED, GL_UNSIGNED_BYTE,
                    pixels_.data() + static_cast<std::size_t>(dirtyMinY_) * kSize);
    dirtyMinY_ = kSize;
    dirtyMaxY_ = 0;
}

GlyphAtlas::FontState* GlyphAtlas::StateOf(const Font& font) {
    auto& slot = fonts_[&font];
    if (!slot) {
        slot = std::make_unique<FontState>();
        const auto& data = font.data();
        if (!data.empty()) {
            const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
            slot->ok = offset >= 0 && stbtt_InitFont(&slot->info, data.data(), offset) != 0;
        }
    }
    return slot->ok ? slot.get() : nullptr;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPad > kSize || h + kPad > kSize) return false;
    if (shelfX_ + w + kPad > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPad > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPad;
    shelfHeight_ = std::max(shelfHeight_, h + kPad);
    return true;
}

bool GlyphAtlas::Find(const Font& font, int glyph, int pixels, Vector2& uvMin, Vector2& uvMax) {
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    const std::uint64_t key = Key(font, glyph, pixels);
    if (auto it = entries_.find(key); it != entries_.end()) {
        uvMin = it->second.uvMin;
        uvMax = it->second.uvMax;
        return it->second.drawn;
    }
    Entry entry;
    FontState* state = StateOf(font);
    if (state && !stbtt_IsGlyphEmpty(&state->info, glyph)) {
        const float scale = stbtt_ScaleForMappingEmToPixels(&state->info, static_cast<float>(pixels));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&state->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
        int fx0 = 0, fy0 = 0, fx1 = 0, fy1 = 0;  // the ink box in font units
        stbtt_GetGlyphBox(&state->info, glyph, &fx0, &fy0, &fx1, &fy1);
        const int w = x1 - x0, h = y1 - y0;
        int px = 0, py = 0;
        if (w > 0 && h > 0 && Place(w, h, px, py)) {
            // Bitmap rows run downwards from the glyph's top (y0 = -top in pixels); the texture's
            // rows run up, so row r of the bitmap lands at atlas row py + (h - 1 - r).
            std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * h);
            stbtt_MakeGlyphBitmap(&state->info, bitmap.data(), w, h, w, scale, scale, glyph);
            for (int r = 0; r < h; ++r)
                std::copy_n(bitmap.data() + static_cast<std::size_t>(r) * w, w,
                            pixels_.data() + static_cast<std::size_t>(py + h - 1 - r) * kSize + px);
            dirtyMinY_ = std::min(dirtyMinY_, py);
            dirtyMaxY_ = std::max(dirtyMaxY_, py + h);
            // The ink box inside the bitmap's pixel box (bitmap x0..x1 left to right, -y1..-y0
            // top to bottom in font-up terms).
            const float inkL = fx0 * scale - static_cast<float>(x0);
            const float inkR = fx1 * scale - static_cast<float>(x0);
            const float inkB = fy0 * scale + static_cast<float>(y1);  // from the bitmap's bottom
            const float inkT = fy1 * scale + static_cast<float>(y1);
            entry.drawn = true;
            entry.uvMin = Vector2{px + inkL, py + inkB} / static_cast<float>(kSize);
            entry.uvMax = Vector2{px + inkR, py + inkT} / static_cast<float>(kSize);
        } else if (w > 0 && h > 0) {
            overflowed_ = true;
            return false;  // not remembered: tried again after the reset
        }
    }
    entries_.emplace(key, entry);
    uvMin = entry.uvMin;
    uvMax = entry.uvMax;
    return entry.drawn;
}

}  // namespace Engine::Gl
