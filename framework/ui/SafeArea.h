#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/ui/NotchSaveArea.h"

namespace Orvane {

// Fits its panels into the screen's safe area when it is created (see NotchSaveArea).
class SafeArea final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "SafeArea"; }
    static void Reflect(Engine::TypeBuilder<SafeArea>& t) {
        t.Field("panels", &SafeArea::panels).Field("ConformX", &SafeArea::ConformX).Field("ConformY", &SafeArea::ConformY);
    }

    void Awake() override;

    std::vector<Engine::Handle<Engine::RectTransform>> panels;
    bool ConformX = true;
    bool ConformY = true;

private:
    NotchSaveArea area;
};

}  // namespace Orvane
