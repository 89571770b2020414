#pragma once
#include "framework/core/ColoredText.h"

namespace Orvane {

// Writes rich-text coloured messages to the game's log.
class ColorDebug {
public:
    static void Log(const ColoredText& text);
    static void Log(const std::string& text, const Engine::Color& color);
};

}  // namespace Orvane
