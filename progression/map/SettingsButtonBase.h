#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Kelporia {

class SettingsPanel;

// One button of the settings panel's column. A button of the engine on the same object calls
// OnClick.
class SettingsButtonBase : public Engine::Behaviour {
public:
    void Awake() override;

    // Called by the panel as it lays the column out.
    void Init(int index, SettingsPanel* settingsPanel);

    // Whether the panel lists this button now; an inactive button takes no room.
    virtual bool IsActive() = 0;
    virtual void OnClick() = 0;

    int Index() const { return index; }
    SettingsPanel* Panel() const { return settingsPanel.get(); }
    Engine::RectTransform* Rect() const { return rectTransform.get(); }

protected:
    int index = 0;
    Engine::Handle<SettingsPanel> settingsPanel;
    Engine::Handle<Engine::RectTransform> rectTransform;
};

}  // namespace Orvane::Kelporia
