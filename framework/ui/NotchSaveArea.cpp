/*
 * Refresh compares the screen's safe rectangle, size and orientation with the last ones seen and,
 * on a change, has ApplySafeArea turn the rectangle into anchor fractions for the panels.
 */
#include "framework/ui/NotchSaveArea.h"

namespace Orvane {

void NotchSaveArea::Reflect(Engine::TypeBuilder<NotchSaveArea>& t) {
    t.Field("safePanels", &NotchSaveArea::safePanels).Field("ConformX", &NotchSaveArea::ConformX).Field("ConformY", &NotchSaveArea::ConformY);
}

void NotchSaveArea::Refresh() {
    const Engine::Rect area = Engine::Screen::safeArea();
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    const auto orientation = Engine::Screen::orientation();
    if (area == lastSafeArea && w == lastScreenWidth && h == lastScreenHeight && orientation == lastOrientation) return;
    lastScreenWidth = w;
    lastScreenHeight = h;
    lastOrientation = orientation;
    ApplySafeArea(area);
}

void NotchSaveArea::ApplySafeArea(Engine::Rect r) {
    // Stored before the overrides below, since Refresh compares it with the raw rectangle.
    lastSafeArea = r;
    const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
    if (!ConformX) {
        r.x = 0;
        r.width = w;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = h;
    }
    if (w <= 0 || h <= 0) return;
    const Engine::Vector2 low{r.x / w, r.y / h};
    // On a 1000 by 2000 screen, a rectangle with y 100 and height 1800 gives high.y 1900 / 2000 =
    // 0.95.
    const Engine::Vector2 high{(r.x + r.width) / w, (r.y + r.height) / h};
    if (low.x < 0 || low.y < 0 || high.x < 0 || high.y < 0) return;
    for (auto& panel : safePanels)
        if (auto* p = panel.get()) p->SetAnchorMax(high);
}

}  // namespace Orvane
