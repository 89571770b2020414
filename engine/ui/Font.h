#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// A TrueType font read with stb_truetype. Metrics are in ems: multiply by the font size (the em
// square in pixels) to get interface units. A font file that cannot be read is reported once
// and the font answers with plain fallback metrics, so texts still measure and lay out.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Fonts are shared per path; never null.
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans from the system's font folder unless another path was set.
    static std::shared_ptr<Font> Default();
    static const std::string& DefaultPath();
    static void SetDefaultPath(std::string path);

    const std::string& path() const { return path_; }
    // False when the file could not be read and fallback metrics are in use.
    bool loaded() const { return loaded_; }

    float ascent() const { return ascent_; }    // above the baseline, > 0
    float descent() const { return descent_; }  // below the baseline, < 0
    float lineGap() const { return lineGap_; }
    // Baseline to baseline at line spacing 1.
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    int GlyphIndex(char32_t codepoint) const;
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;
    // The glyph's ink box; false for glyphs that draw nothing (spaces).
    bool GlyphBox(int glyph, Vector2& min, Vector2& max) const;

    // The font file's bytes for a rasteriser (empty when not loaded).
    const std::vector<unsigned char>& data() const { return data_; }

private:
    struct Impl;
    Font(std::string path, std::vector<unsigned char> data);

    std::string path_;
    std::vector<unsigned char> data_;
    std::unique_ptr<Impl> impl_;
    bool loaded_ = false;
    float ascent_ = 0.8f;
    float descent_ = -0.2f;
    float lineGap_ = 0.0f;
    float emScale_ = 1.0f;  // ems per font unit
    mutable std::unordered_map<char32_t, int> glyphs_;
    mutable std::unordered_map<int, float> advances_;
    mutable std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace Engine
