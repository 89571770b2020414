#pragma once
#include "framework/ui/UXButton.h"

namespace Orvane {

// A UXButton played by its animator's press and release triggers.
class UXButtonAnimator final : public UXButton {
public:
    UXButtonAnimator() { animationType = AnimationType::Animator; }
    const char* TypeName() const override { return "UXButtonAnimator"; }
    static void Reflect(Engine::TypeBuilder<UXButtonAnimator>& t) { t.Base<UXButton>(); }
};

}  // namespace Orvane
