#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/ui/UIPage.h"
#include "progression/map/VerticalGridScrollView.h"

namespace Orvane::Kelporia {

// The level selector's page. The game has one level, so the page fills nothing: its grid's
// pools are made with the page and stay empty.
class UILevelSelector final : public UIPage {
public:
    const char* TypeName() const override { return "UILevelSelector"; }
    static void Reflect(Engine::TypeBuilder<UILevelSelector>& t);

    void Init() override {}
    void Show() override {}
    void Hide() override { DisableCanvas(); }
    void InitGrid() {}
    void CloseButton() {}

    Engine::Handle<VerticalGridScrollView> gridScrollView;
};

}  // namespace Orvane::Kelporia
