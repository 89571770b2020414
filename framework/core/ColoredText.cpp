/*
 * Edits a message in place and adds the colour tag only in ToString. The editing calls return the
 * object so they can be chained, and their order counts: text appended after Bold lies outside the
 * bold tags.
 */
#include "framework/core/ColoredText.h"

#include <cctype>

#include "framework/core/CoreExtensions.h"

namespace Orvane {

ColoredText::ColoredText(std::string text, const Engine::Color& color)
    : text_(std::move(text)), color_(CoreExtensions::ToHex(color)) {}

// The colour text goes into the tag unchanged, without a format check.
ColoredText::ColoredText(std::string text, std::string color) : text_(std::move(text)), color_(std::move(color)) {}

ColoredText& ColoredText::Bold() {
    text_ = "<b>" + text_ + "</b>";
    return *this;
}

ColoredText& ColoredText::Italic() {
    text_ = "<i>" + text_ + "</i>";
    return *this;
}

ColoredText& ColoredText::ToUpper() {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values.
    for (char& c : text_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

ColoredText& ColoredText::ToLower() {
    for (char& c : text_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

ColoredText& ColoredText::Append(const std::string& text) {
    text_ += text;
    return *this;
}

std::string ColoredText::ToString() const { return "<color=" + color_ + ">" + text_ + "</color>"; }

}  // namespace Orvane
