#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Orvane {

// A log text wrapped in rich-text colour tags: "<color=#RRGGBB>text</color>".
class ColoredText {
public:
    ColoredText(std::string text, const Engine::Color& color);
    ColoredText(std::string text, std::string color);

    ColoredText& Bold();
    ColoredText& Italic();
    ColoredText& ToUpper();
    ColoredText& ToLower();
    // Appends plain text inside the colour.
    ColoredText& Append(const std::string& text);

    std::string ToString() const;

private:
    std::string text_;
    std::string color_;
};

}  // namespace Orvane
