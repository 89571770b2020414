#pragma once
#include "engine/core/Event.h"
#include "framework/ui/BaseButton.h"

namespace Orvane {

// A pressable button whose click raises `onClick` once it has sprung back.
class UXButton : public BaseButton {
public:
    const char* TypeName() const override { return "UXButton"; }
    static void Reflect(Engine::TypeBuilder<UXButton>& t) { t.Base<BaseButton>(); }

    Engine::Event<> onClick;

protected:
    void Clicked() override { onClick.Invoke(); }
};

}  // namespace Orvane
