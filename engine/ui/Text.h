#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace Engine {

class Font;
template <class T>
class TypeBuilder;

// Plain text (UTF-8, no markup: tags show as written) set in the element's rectangle with
// real font metrics. The layout is rebuilt when it is read after a change; its preferred
// width is the widest line unwrapped, its preferred height that of the lines wrapped at the
// present width. Text never shrinks to fit: what overflows the rectangle is still laid out.
class Text final : public Graphic, public ILayoutElement {
public:
    const char* TypeName() const override { return "Text"; }
    static void Reflect(TypeBuilder<Text>& t);

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    // DejaVu Sans unless set.
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> f);
    float fontSize() const { return fontSize_; }  ///< em size in canvas units, > 0
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    // Break lines at the rectangle's width (else every paragraph is one line).
    bool wrap() const { return wrap_; }
    void SetWrap(bool w);
    float lineSpacing() const { return lineSpacing_; }  ///< multiple of the font's line height
    void SetLineSpacing(float s);

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    // Preferred size at a given width (wrapping at it when wrap is on).
    Vector2 GetPreferredValues(float width) const;

    // The glyphs a renderer draws, laid out for the present rectangle.
    const TextLayout& layout() const;
    // Lays the text out now, as the next read would.
    void ForceMeshUpdate();

private:
    TextSettings Settings() const;
    void Changed() { ++version_; }

    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 14.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;

    std::uint64_t version_ = 1;
    mutable TextLayout layout_;
    mutable std::uint64_t layoutVersion_ = 0;
    mutable Rect layoutRect_{};
    mutable Vector2 unwrapped_{0.0f};
    mutable std::uint64_t unwrappedVersion_ = 0;
    mutable Vector2 wrapped_{0.0f};
    mutable float wrappedWidth_ = 0.0f;
    mutable std::uint64_t wrappedVersion_ = 0;
};

}  // namespace Engine
