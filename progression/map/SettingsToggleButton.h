#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "progression/map/SettingsButtonBase.h"

namespace Orvane::Kelporia {

// A settings-column switch of one stored device setting: it shows the setting when first
// started and flips and stores it on every press.
class SettingsToggleButton : public SettingsButtonBase {
public:
    static void Reflect(Engine::TypeBuilder<SettingsToggleButton>& t);

    // Always listed by the panel.
    bool IsActive() override { return true; }
    void OnClick() override;
    void Start() override;

    bool IsOn() const { return isActive; }

    Engine::Handle<Engine::Image> imageRef;
    std::shared_ptr<Engine::Sprite> activeSprite;
    std::shared_ptr<Engine::Sprite> disableSprite;
    // Shown while the setting is off: the crossed-out look, since sprites carry no picture here.
    Engine::Handle<Engine::GameObject> disabledMark;

protected:
    virtual bool ReadSetting() const = 0;
    virtual void WriteSetting(bool on) = 0;

private:
    void Redraw();

    bool isActive = true;
};

}  // namespace Orvane::Kelporia
