#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

// Keeps panels inside the screen's safe area: their upper anchors follow the safe rectangle's
// upper corner, so they give up the top and right border (the notch) and keep their bottom
// and left edges as designed.
class NotchSaveArea {
public:
    std::vector<Engine::Handle<Engine::RectTransform>> safePanels;
    bool ConformX = true;
    bool ConformY = true;

    static void Reflect(Engine::TypeBuilder<NotchSaveArea>& t);

    // Applies the safe area when it, the screen size or the orientation changed since last time.
    void Refresh();

    Engine::Rect lastSafeArea{};
    int lastScreenWidth = 0, lastScreenHeight = 0;
    Engine::ScreenOrientation lastOrientation = Engine::ScreenOrientation::AutoRotation;

private:
    void ApplySafeArea(Engine::Rect area);
};

}  // namespace Orvane
