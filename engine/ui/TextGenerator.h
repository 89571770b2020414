#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class Font;

// How a text is set: the font size is the em square in interface units.
struct TextSettings {
    float fontSize = 14.0f;     // > 0
    float lineSpacing = 1.0f;   // multiple of the font's line height
    bool wrap = true;           // break lines at the rectangle's width
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// One drawn glyph: its quad in the text rectangle's local space (y up).
struct TextGlyph {
    char32_t character = 0;
    int glyphIndex = 0;
    int line = 0;
    Vector2 min{0.0f};
    Vector2 max{0.0f};
};

// The laid-out text a renderer draws: glyph quads and the lines they sit on.
struct TextLayout {
    std::vector<TextGlyph> glyphs;
    std::vector<float> lineWidths;  // advance width of each line, trailing spaces excluded
    std::vector<float> baselines;   // y of each line's baseline
    Vector2 size{0.0f};             // widest line by the height of all lines
};

// Measures and lays out plain text (no markup) with real font metrics. Lines break at
// newlines and, when wrapping, at the last space that fits; a word wider than the line is
// broken between characters.
class TextGenerator {
public:
    static TextLayout Generate(const Font& font, std::string_view utf8, const TextSettings& settings, const Rect& rect);
    // Size of the text block; `wrapWidth` <= 0 (or wrap off) sets every paragraph on one line.
    static Vector2 Measure(const Font& font, std::string_view utf8, const TextSettings& settings, float wrapWidth);

    static std::u32string DecodeUtf8(std::string_view utf8);
};

}  // namespace Engine
