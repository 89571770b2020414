#pragma once
#include "engine/render/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The display of one world. Pixels count from the bottom-left corner. Headless runs and tests
// set it; a window sets it from its drawable size.
struct ScreenMetrics {
    int width = 1080;             ///< pixels, >= 1
    int height = 1920;            ///< pixels, >= 1
    float dpi = 420.0f;           ///< dots per inch, > 0
    int refreshRate = 60;         ///< Hz of the current resolution, >= 1
    Rect safeArea{0, 0, 1080, 1920};  ///< pixels; follows the size until set explicitly
    bool safeAreaSet = false;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = -2;        ///< seconds, or Screen::NeverSleep / Screen::SystemSetting
};

struct Resolution {
    int width = 0, height = 0, refreshRate = 0;
};

// The current world's screen (defaults when no world exists).
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static Resolution currentResolution();
    static ScreenOrientation orientation();
    static int sleepTimeout();

    // Sizes below 1 pixel become 1.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetRefreshRate(int hz);
    // As the device reports it, even past the screen's edges.
    static void SetSafeArea(const Rect& area);
    static void ResetSafeArea();
    static void SetOrientation(ScreenOrientation o);
    static void SetSleepTimeout(int seconds);

    static ScreenMetrics& metrics();
};

}  // namespace Engine
