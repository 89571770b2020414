/*
 * Turns coloured text into one tagged string and passes it to the engine's log.
 */
#include "framework/core/ColorDebug.h"

#include "engine/core/Debug.h"

namespace Orvane {

void ColorDebug::Log(const ColoredText& text) { Engine::Debug::Log(text.ToString()); }

void ColorDebug::Log(const std::string& text, const Engine::Color& color) { Log(ColoredText(text, color)); }

}  // namespace Orvane
