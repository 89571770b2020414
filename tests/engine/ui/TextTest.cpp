/*
 * Measures and lays out text, checking font metrics, preferred sizes, wrapping, alignment and how
 * strings become glyphs. The font tests work on Font directly, while the others make a label on a
 * canvas, change it and read the layout back. Those reads need no frame, because the layout is
 * brought up to date when it is asked for.
 */
#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

class TextTest : public UiTest {
protected:
    Text& MakeText(const std::string& s, float fontSize, Vector2 size = {400, 100}) {
        RectTransform& rt = MakeRect("Label", canvas.transform(), size);
        auto* t = rt.gameObject().AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(fontSize);
        return *t;
    }
    // MakeText parents each label here, so the canvas has to exist before a test body runs.
    Canvas& canvas = MakeCanvas();
};

}  // namespace

TEST(Font, DejaVuSansGivesItsOwnMetrics) {
    auto font = Font::Default();
    // An ASSERT, since the metrics below would say nothing about this font if it had not loaded;
    // the message gives the path that was tried.
    ASSERT_TRUE(font->loaded()) << Font::DefaultPath();
    // DejaVu Sans: 2048 units per em, ascender 1901, descender -483, no line gap.
    EXPECT_NEAR(font->ascent(), 1901.0f / 2048.0f, 1e-4f);
    // The descent is negative because it is measured upwards from the baseline.
    EXPECT_NEAR(font->descent(), -483.0f / 2048.0f, 1e-4f);
    // Proportional: a W is far wider than an i.
    EXPECT_GT(font->Advance(font->GlyphIndex(U'W')), 2.5f * font->Advance(font->GlyphIndex(U'i')));
}

TEST(Font, AnUnreadableFileIsReportedAndStillMeasures) {
    // Created before the load so that the error is logged while the capture is in place.
    LogCapture log;
    auto font = Font::Load("/nonexistent/font.ttf");
    EXPECT_FALSE(font->loaded());
    EXPECT_EQ(log.ErrorCount(), 1);
    TextSettings s;
    s.fontSize = 10;
    const Vector2 size = TextGenerator::Measure(*font, "abc", s, 0);
    // A font that failed to load still gives text a size above zero, so layouts built on it do not
    // collapse.
    EXPECT_GT(size.x, 0);
    EXPECT_GT(size.y, 0);
}

TEST_F(TextTest, PreferredSizeGrowsWithTheTextAndTheFontSize) {
    Text& text = MakeText("Coins", 20);
    const float narrow = text.preferredWidth();
    const float oneLine = text.preferredHeight();
    EXPECT_GT(narrow, 20);

    text.SetText("Coins collected");
    const float wider = text.preferredWidth();
    EXPECT_GT(wider, narrow * 2);
    // The height depends on the number of lines and the font size, not on which letters are used,
    // and the text still fits on one line.
    EXPECT_FLOAT_EQ(text.preferredHeight(), oneLine);

    text.SetFontSize(40);
    EXPECT_NEAR(text.preferredWidth(), wider * 2, wider * 0.02f);  // kerning rounds a little
    EXPECT_NEAR(text.preferredHeight(), oneLine * 2, 1e-3f);

    text.SetText("");
    EXPECT_EQ(text.preferredWidth(), 0.0f);
    // Empty text has no height either: it does not keep room for one blank line.
    EXPECT_EQ(text.preferredHeight(), 0.0f);
}

TEST_F(TextTest, WrappingAtTheWidthAddsLinesToThePreferredHeight) {
    Text& text = MakeText("one two three four five six", 20, {1000, 100});
    const float oneLine = text.preferredHeight();
    EXPECT_EQ(text.layout().lineWidths.size(), 1u);

    // Narrowed to the widest word the words stack: six lines of about one word each.
    text.rectTransform().SetSizeDelta({text.GetPreferredValues(0).x / 4, 100});
    // The box is a quarter of the unwrapped width, so several lines are needed. This read lays the
    // text out again for the new width without a frame.
    const TextLayout& wrapped = text.layout();
    EXPECT_GE(wrapped.lineWidths.size(), 3u);
    // The font's line height is for a font size of 1, so it is multiplied by the label's size of
    // 20.
    const float lineStep = Font::Default()->lineHeight() * 20;
    // The first line counts in full and each further one adds a step, so four lines are one line
    // plus three steps.
    EXPECT_NEAR(text.preferredHeight(), oneLine + lineStep * static_cast<float>(wrapped.lineWidths.size() - 1), 1e-3f);
    for (float w : wrapped.lineWidths) EXPECT_LE(w, text.rectTransform().rect().width + 1e-3f);
    // Wrapping off: one line whatever the width, preferred width unchanged.
    text.SetWrap(false);
    EXPECT_FLOAT_EQ(text.preferredHeight(), oneLine);
    EXPECT_EQ(text.layout().lineWidths.size(), 1u);
}

TEST_F(TextTest, AWordWiderThanTheLineIsBrokenBetweenLetters) {
    Text& text = MakeText("Mmmmmmmmmmmmmmmmmmmm", 30, {100, 100});
    const TextLayout& l = text.layout();
    ASSERT_GE(l.lineWidths.size(), 2u);
    for (float w : l.lineWidths) {
        EXPECT_LE(w, 100 + 1e-3f);
        // A width of zero would mean that breaking the word had left an empty line.
        EXPECT_GT(w, 0);
    }
    EXPECT_EQ(l.glyphs.size(), 20u);  // every letter kept
}

TEST_F(TextTest, GlyphsSitWhereTheAlignmentPutsThem) {
    Text& text = MakeText("Hi", 50, {400, 200});
    const Rect r = text.rectTransform().rect();
    // Joins the glyph boxes into one. The limits start inverted so that the first glyph replaces
    // them all.
    auto extent = [](const TextLayout& l) {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const TextGlyph& g : l.glyphs) {
            x0 = std::min(x0, g.min.x), x1 = std::max(x1, g.max.x);
            y0 = std::min(y0, g.min.y), y1 = std::max(y1, g.max.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    };
    text.SetAlignment(TextAnchor::UpperLeft);
    const Rect upperLeft = extent(text.layout());
    // Letters carry a little blank space at their sides, so the ink comes near the edge without
    // touching it.
    EXPECT_NEAR(upperLeft.xMin(), r.xMin(), 10);
    EXPECT_LE(upperLeft.yMax(), r.yMax());
    EXPECT_GT(upperLeft.yMax(), r.yMax() - 20);

    text.SetAlignment(TextAnchor::LowerRight);
    const Rect lowerRight = extent(text.layout());
    EXPECT_NEAR(lowerRight.xMax(), r.xMax(), 10);
    EXPECT_GT(lowerRight.yMin(), r.yMin());  // the descent stays inside
    // The letters stand on the baseline, which the descent lifts above the bottom edge by about
    // 483 / 2048 * 50 = 11.8.
    EXPECT_LT(lowerRight.yMin(), r.yMin() + 20);
    // Alignment only shifts the glyphs, so the width of the ink must not change.
    EXPECT_NEAR(lowerRight.width, upperLeft.width, 1e-3f);

    text.SetAlignment(TextAnchor::MiddleCenter);
    const Rect centre = extent(text.layout());
    EXPECT_NEAR(centre.center().x, r.center().x, 5);
}

TEST_F(TextTest, LayoutFollowsChangesOnTheNextReadOrAtOnceWhenForced) {
    Text& text = MakeText("7", 24);
    EXPECT_EQ(text.layout().glyphs.size(), 1u);
    text.SetText("1,250");
    text.ForceMeshUpdate();
    EXPECT_EQ(text.layout().glyphs.size(), 5u);
    EXPECT_EQ(text.layout().glyphs[1].character, U',');
    // Multi-byte characters are read as one each; markup is plain text.
    text.SetText("\xC3\xA9t\xC3\xA9 <b>x</b>");
    // The string has 12 characters, counting each two-byte letter once and every character of the
    // tags. The space produces no glyph, which leaves 11.
    EXPECT_EQ(text.layout().glyphs.size(), 11u);
}
