/*
 * Hooks every tab button up at Awake so that a press raises its tab.
 */
#include "progression/map/TabController.h"

namespace Orvane::Kelporia {

void TabController::Reflect(Engine::TypeBuilder<TabController>& t) {
    t.Field("tabCount", &TabController::tabCount).Field("tabButtons", &TabController::tabButtons);
}

void TabController::Awake() {
    for (TabButton& entry : tabButtons) {
        Engine::Button* button = entry.button.get();
        if (!button) continue;
        // Copied so the lambda holds its own handle, not a reference into the list; SetTabFront
        // checks the pointer at press time.
        Engine::Handle<Engine::GameObject> tab = entry.tab;
        button->onClick.Add(this, [this, tab] { SetTabFront(tab.get()); });
    }
}

void TabController::SetTabFront(Engine::GameObject* tabObject) {
    if (tabObject) tabObject->transform().SetSiblingIndex(tabCount);
}

}  // namespace Orvane::Kelporia
