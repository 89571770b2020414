#pragma once
#include "engine/scene/TypeBuilder.h"
#include "progression/map/SettingsButtonBase.h"

namespace Orvane::Kelporia {

// The settings column's graphics button: opens the graphics settings window as the in-game
// page's settings button does.
class SettingsGraphicsButton final : public SettingsButtonBase {
public:
    const char* TypeName() const override { return "SettingsGraphicsButton"; }
    static void Reflect(Engine::TypeBuilder<SettingsGraphicsButton>&) {}

    bool IsActive() override { return true; }
    void OnClick() override;
};

}  // namespace Orvane::Kelporia
