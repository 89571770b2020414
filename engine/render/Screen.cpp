#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

ScreenMetrics& Screen::metrics() {
    if (World* w = World::currentOrNull()) return w->service<RenderRegistry>().screen();
    static ScreenMetrics fallback;  // before any world: the defaults
    return fallback;
}

int Screen::width() { return metrics().width; }
int Screen::height() { return metrics().height; }
float Screen::dpi() { return metrics().dpi; }
Rect Screen::safeArea() { return metrics().safeArea; }
Resolution Screen::currentResolution() {
    const auto& m = metrics();
    return {m.width, m.height, m.refreshRate};
}
ScreenOrientation Screen::orientation() { return metrics().orientation; }
int Screen::sleepTimeout() { return metrics().sleepTimeout; }

void Screen::SetResolution(int w, int h) {
    auto& m = metrics();
    m.width = std::max(1, w);
    m.height = std::max(1, h);
    if (!m.safeAreaSet) m.safeArea = Rect(0, 0, static_cast<float>(m.width), static_cast<float>(m.height));
}

void Screen::SetDpi(float d) { metrics().dpi = d > 0 ? d : 96.0f; }
void Screen::SetRefreshRate(int hz) { metrics().refreshRate = std::max(1, hz); }

void Screen::SetSafeArea(const Rect& a) {
    // Stored as reported: devices may report areas reaching past the screen, and the
    // interface code that fits panels to it decides what to do with them.
    auto& m = metrics();
    m.safeArea = a;
    m.safeAreaSet = true;
}

void Screen::ResetSafeArea() {
    auto& m = metrics();
    m.safeAreaSet = false;
    m.safeArea = Rect(0, 0, static_cast<float>(m.width), static_cast<float>(m.height));
}

void Screen::SetOrientation(ScreenOrientation o) { metrics().orientation = o; }
void Screen::SetSleepTimeout(int seconds) { metrics().sleepTimeout = seconds; }

}  // namespace Engine
