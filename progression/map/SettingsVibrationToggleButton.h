#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "progression/map/SettingsButtonBase.h"

namespace Orvane::Kelporia {

// The settings column's vibration switch, stored at once through the audio controller.
class SettingsVibrationToggleButton final : public SettingsButtonBase {
public:
    const char* TypeName() const override { return "SettingsVibrationToggleButton"; }
    static void Reflect(Engine::TypeBuilder<SettingsVibrationToggleButton>& t);

    // Always listed by the panel.
    bool IsActive() override { return true; }
    void OnClick() override;
    void Start() override;

    bool IsVibrationOn() const { return isActive; }

    Engine::Handle<Engine::Image> imageRef;
    std::shared_ptr<Engine::Sprite> activeSprite;
    std::shared_ptr<Engine::Sprite> disableSprite;
    // Shown while vibration is off: the crossed-out look, since sprites carry no picture here.
    Engine::Handle<Engine::GameObject> disabledMark;

private:
    void Redraw();

    bool isActive = true;
};

}  // namespace Orvane::Kelporia
