#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Orvane::Kelporia {

// Tabs that overlap: pressing a tab's button draws that tab in front of its siblings.
class TabController final : public Engine::Behaviour {
public:
    // A tab's button and the tab it brings to the front.
    struct TabButton {
        Engine::Handle<Engine::Button> button;
        Engine::Handle<Engine::GameObject> tab;
        static void Reflect(Engine::TypeBuilder<TabButton>& t) {
            t.Field("button", &TabButton::button).Field("tab", &TabButton::tab);
        }
    };

    const char* TypeName() const override { return "TabController"; }
    static void Reflect(Engine::TypeBuilder<TabController>& t);

    void Awake() override;
    // The tab's sibling index becomes the tab count: drawn after every other tab.
    void SetTabFront(Engine::GameObject* tabObject);

    int tabCount = 0;  ///< tabs under one parent, >= 0
    std::vector<TabButton> tabButtons;
};

}  // namespace Orvane::Kelporia
