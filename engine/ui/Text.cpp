/*
 * Holds a string with its text settings and computes sizes and glyph layout only when they are
 * read. Setters advance a version counter, and each cached result remembers the version it was
 * made from, so a mismatch on reading triggers a new measurement or layout. The counter starts at
 * 1 and the caches at 0, which makes the first read compute. A new setter that affects the text's
 * shape must call Changed(), or readers keep getting the old result.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
constexpr float kMinFontSize = 0.01f;
}  // namespace

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("wrap", &Text::wrap_)
        .Field("lineSpacing", &Text::lineSpacing_);
}

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Changed();
}

// The default font is stored on first request without a version change. Measuring and layout fetch
// the font through here too, so no current cache can predate it.
const std::shared_ptr<Font>& Text::font() const {
    if (!font_) const_cast<Text*>(this)->font_ = Font::Default();
    return font_;
}

void Text::SetFont(std::shared_ptr<Font> f) {
    font_ = std::move(f);
    Changed();
}

void Text::SetFontSize(float size) {
    // Clamping comes before the comparison, so setting NaN or 0 repeatedly invalidates the caches
    // once at most.
    if (!std::isfinite(size) || size < kMinFontSize) size = kMinFontSize;
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Changed();
}

void Text::SetWrap(bool w) {
    wrap_ = w;
    Changed();
}

void Text::SetLineSpacing(float s) {
    lineSpacing_ = std::isfinite(s) ? s : 1.0f;
    Changed();
}

TextSettings Text::Settings() const {
    TextSettings s;
    // Sizes from data are not checked on the way in; an unusable one sets nothing visible.
    s.fontSize = (std::isfinite(fontSize_) && fontSize_ >= kMinFontSize) ? fontSize_ : kMinFontSize;
    s.lineSpacing = std::isfinite(lineSpacing_) ? lineSpacing_ : 1.0f;
    s.wrap = wrap_;
    s.alignment = alignment_;
    return s;
}

float Text::preferredWidth() const {
    if (unwrappedVersion_ != version_) {
        TextSettings s = Settings();
        s.wrap = false;
        unwrapped_ = TextGenerator::Measure(*font(), text_, s, 0.0f);
        unwrappedVersion_ = version_;
    }
    return unwrapped_.x;
}

Vector2 Text::GetPreferredValues(float width) const {
    // Braced initialisers are evaluated left to right, so preferredWidth() refreshes unwrapped_
    // before its y is read. Swapping the two would return a stale height.
    if (!wrap_) return {preferredWidth(), unwrapped_.y};
    // Only the last width is remembered; callers that alternate between two widths measure again
    // each time.
    if (wrappedVersion_ != version_ || wrappedWidth_ != width) {
        wrapped_ = TextGenerator::Measure(*font(), text_, Settings(), width);
        wrappedWidth_ = width;
        wrappedVersion_ = version_;
    }
    return wrapped_;
}

// Depends on the present width, so the width has to be settled before this height is read.
float Text::preferredHeight() const { return GetPreferredValues(rectTransform().rect().width).y; }

const TextLayout& Text::layout() const {
    const Rect r = rectTransform().rect();
    // The whole rectangle is compared, not just its size, because glyph positions are in its
    // coordinates. The returned reference shows the new layout after a later rebuild.
    if (layoutVersion_ != version_ || layoutRect_ != r) {
        layout_ = TextGenerator::Generate(*font(), text_, Settings(), r);
        layoutVersion_ = version_;
        layoutRect_ = r;
    }
    return layout_;
}

void Text::ForceMeshUpdate() {
    // No live version is 0, so this forces a rebuild of the layout but leaves the measured sizes
    // cached.
    layoutVersion_ = 0;
    layout();
}

}  // namespace Engine
