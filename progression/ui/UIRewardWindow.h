#pragma once
#include "engine/scene/TypeBuilder.h"
#include "framework/ui/UIPage.h"

namespace Orvane::Kelporia {

// The window that a rewarded offer opens; whoever asked for the video closes it through the
// page system when the video reports back.
class UIRewardWindow final : public UIPage {
public:
    const char* TypeName() const override { return "UIRewardWindow"; }
    static void Reflect(Engine::TypeBuilder<UIRewardWindow>&) {}

    void Init() override {}
    void Show() override {}
    void Hide() override { DisableCanvas(); }
};

}  // namespace Orvane::Kelporia
