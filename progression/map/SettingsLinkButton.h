#pragma once
#include <string>

#include "engine/scene/TypeBuilder.h"
#include "progression/map/SettingsButtonBase.h"

namespace Orvane::Kelporia {

// A settings button that opens a web page in the system browser.
class SettingsLinkButton final : public SettingsButtonBase {
public:
    const char* TypeName() const override { return "SettingsLinkButton"; }
    static void Reflect(Engine::TypeBuilder<SettingsLinkButton>& t);

    bool IsActive() override { return isActive; }
    // Only an http or https address is opened, and never through a shell.
    void OnClick() override;

    bool isActive = true;
    std::string url;
};

}  // namespace Orvane::Kelporia
