/*
 * Copies the reflected settings into the NotchSaveArea and applies them once.
 */
#include "framework/ui/SafeArea.h"

namespace Orvane {

void SafeArea::Awake() {
    area.safePanels = panels;
    area.ConformX = ConformX;
    area.ConformY = ConformY;
    area.Refresh();
}

}  // namespace Orvane
