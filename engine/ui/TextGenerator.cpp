/*
 * Turns UTF-8 text into lines and positioned glyph quads. Both Measure and Generate decode the
 * bytes to code points, look up one glyph per code point, and split the result into lines through
 * the same breaking code, so they agree on size when given the same font, settings and width.
 * Generate then aligns the block in the rectangle and walks each line with a pen. Font metrics are
 * per unit of font size and are scaled wherever they are used.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Widths that overshoot the line by less than this still fit (rounding of summed advances).
constexpr float kFitSlack = 1e-3f;

// A half-open range into the decoded text. Newlines, and the spaces dropped where a paragraph
// wraps, belong to no line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the last character, trailing spaces included
    float width = 0.0f;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Keeps references to the font and the text, so both must outlive it. glyphs_ runs parallel to the
// text: index i means the same character in both.
class Setter {
public:
    Setter(const Font& font, const std::u32string& text, float fontSize)
        : font_(font), text_(text), size_(fontSize) {
        glyphs_.reserve(text.size());
        for (char32_t c : text) glyphs_.push_back(font.GlyphIndex(c));
    }

    int glyph(std::size_t i) const { return glyphs_[i]; }

    // Width of [b, e) up to the end of its last non-space character.
    float Width(std::size_t b, std::size_t e) const {
        // The pen advances over spaces, but the width catches up only at a visible character. With
        // advances of 5 and no kerning, "ab " moves the pen to 15 and returns 10, while "a b"
        // returns 15.
        float pen = 0.0f, width = 0.0f;
        for (std::size_t i = b; i < e; ++i) {
            if (i > b) pen += font_.Kerning(glyphs_[i - 1], glyphs_[i]) * size_;
            pen += font_.Advance(glyphs_[i]) * size_;
            if (!IsSpace(text_[i])) width = pen;
        }
        return width;
    }

    std::vector<Line> Break(bool wrap, float maxWidth) const {
        std::vector<Line> lines;
        // Empty text has no lines and hence no height. A trailing newline does add one: "a\n"
        // gives the line "a" and an empty line after it.
        if (text_.empty()) return lines;
        const std::size_t n = text_.size();
        std::size_t start = 0;
        while (true) {
            std::size_t end = text_.find(U'\n', start);
            if (end == std::u32string::npos) end = n;
            // A width of 0 or less turns wrapping off instead of breaking after every character.
            if (wrap && maxWidth > 0.0f)
                BreakParagraph(start, end, maxWidth, lines);
            else
                lines.push_back({start, end, Width(start, end)});
            if (end == n) break;
            start = end + 1;
        }
        return lines;
    }

private:
    void BreakParagraph(std::size_t b, std::size_t e, float maxWidth, std::vector<Line>& lines) const {
        // A blank paragraph still takes up a line; the loop below would add none for it.
        if (b == e) {
            lines.push_back({b, e, 0.0f});
            return;
        }
        std::size_t lineStart = b;
        while (lineStart < e) {
            float pen = 0.0f;
            std::size_t lastSpace = std::u32string::npos;
            std::size_t breakAt = e, next = e;
            for (std::size_t i = lineStart; i < e; ++i) {
                float step = font_.Advance(glyphs_[i]) * size_;
                if (i > lineStart) step += font_.Kerning(glyphs_[i - 1], glyphs_[i]) * size_;
                // Spaces never cause a break, and the first character of a line is accepted even
                // if too wide, so every pass makes progress. With advances of 5, no kerning and a
                // width of 27, "aa bb cc" reaches 35 at the first c and breaks at the space before
                // it, leaving "aa bb" with width 25.
                if (!IsSpace(text_[i]) && pen + step > maxWidth + kFitSlack && i > lineStart) {
                    if (lastSpace != std::u32string::npos) {
                        breakAt = lastSpace;
                        next = lastSpace + 1;
                    } else {
                        breakAt = i;  // one word wider than the line: break inside it
                        next = i;
                    }
                    break;
                }
                // Remembers the first space of a run, so the whole run is dropped at the break.
                // Spaces that open a line are not candidates, since breaking there would leave an
                // empty line.
                if (IsSpace(text_[i]) && i > lineStart && !IsSpace(text_[i - 1])) lastSpace = i;
                pen += step;
            }
            lines.push_back({lineStart, breakAt, Width(lineStart, breakAt)});
            if (breakAt == e) break;
            lineStart = next;
            while (lineStart < e && IsSpace(text_[lineStart])) ++lineStart;
        }
    }

    const Font& font_;
    const std::u32string& text_;
    float size_;
    std::vector<int> glyphs_;
};

// Line spacing affects only the distance between baselines, not the first line's box. With ascent
// 0.9, descent -0.2, line height 1.2, size 10 and spacing 1, three lines take 11 + 2 * 12 = 35.
float BlockHeight(const Font& font, const TextSettings& s, std::size_t lineCount) {
    if (lineCount == 0) return 0.0f;
    const float box = (font.ascent() - font.descent()) * s.fontSize;
    const float step = font.lineHeight() * s.fontSize * s.lineSpacing;
    return box + static_cast<float>(lineCount - 1) * step;
}

}  // namespace

// Each code point uses at least one byte, so the reservation is enough for the whole result.
std::u32string TextGenerator::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the continuation loop from reading past the end of the view.
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) {
            out.push_back(kReplacement);  // cut short at the end
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits. For C3 A9 the lead byte gives 3, and 3 << 6
            // combined with 0x29 gives 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Skips only the lead byte, so the byte that broke the sequence is decoded afresh and
            // may start a valid character.
            ++i;
            continue;
        }
        // A Windows line ending thus leaves a trailing space before the newline, which line widths
        // ignore.
        if (cp == U'\r') cp = U' ';
        // Four-byte sequences can encode values up to 0x1FFFFF, beyond the Unicode range.
        out.push_back(cp > 0x10FFFF ? kReplacement : cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

Vector2 TextGenerator::Measure(const Font& font, std::string_view utf8, const TextSettings& s, float wrapWidth) {
    const std::u32string text = DecodeUtf8(utf8);
    Setter setter(font, text, s.fontSize);
    const auto lines = setter.Break(s.wrap, wrapWidth);
    float width = 0.0f;
    for (const Line& l : lines) width = std::max(width, l.width);
    return {width, BlockHeight(font, s, lines.size())};
}

TextLayout TextGenerator::Generate(const Font& font, std::string_view utf8, const TextSettings& s, const Rect& rect) {
    TextLayout out;
    const std::u32string text = DecodeUtf8(utf8);
    Setter setter(font, text, s.fontSize);
    const auto lines = setter.Break(s.wrap, rect.width);
    const float height = BlockHeight(font, s, lines.size());
    float widest = 0.0f;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    out.size = {widest, height};

    const float h = HorizontalAlignment(s.alignment);
    const float v = VerticalAlignment(s.alignment);
    // Shares out the unused height: with a rectangle 100 high and a block of 40, middle alignment
    // starts 30 below the top edge. For a block taller than the rectangle the difference is
    // negative, so middle alignment spills equally above and below.
    const float top = rect.yMax() - (rect.height - height) * v;
    const float step = font.lineHeight() * s.fontSize * s.lineSpacing;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const float baseline = top - font.ascent() * s.fontSize - static_cast<float>(li) * step;
        // The line's width excludes trailing spaces, so they do not shift centred or right-aligned
        // text.
        float pen = rect.xMin() + (rect.width - l.width) * h;
        out.lineWidths.push_back(l.width);
        out.baselines.push_back(baseline);
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const int g = setter.glyph(i);
            // Kerning is applied as in Setter::Width, starting afresh on each line; the two must
            // stay in step or aligned lines drift from their measured width.
            if (i > l.begin) pen += font.Kerning(setter.glyph(i - 1), g) * s.fontSize;
            Vector2 bmin, bmax;
            // A glyph without a box adds no quad but still advances the pen. The glyph list can
            // therefore be shorter than the text, and the stored line number is what ties a quad
            // to its baseline.
            if (font.GlyphBox(g, bmin, bmax)) {
                TextGlyph tg;
                tg.character = text[i];
                tg.glyphIndex = g;
                tg.line = static_cast<int>(li);
                tg.min = Vector2{pen, baseline} + bmin * s.fontSize;
                tg.max = Vector2{pen, baseline} + bmax * s.fontSize;
                out.glyphs.push_back(tg);
            }
            pen += font.Advance(g) * s.fontSize;
        }
    }
    return out;
}

}  // namespace Engine
