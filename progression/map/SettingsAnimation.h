#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"

namespace Orvane::Kelporia {

class SettingsButtonBase;
class SettingsPanel;

// How the settings panel's column of buttons comes out and goes back: one button after
// another. The panel runs the routines and is called back at their end.
class SettingsAnimation : public Engine::Behaviour {
public:
    using AnimationCallback = std::function<void()>;

    // Takes the panel and its buttons, then adds what the animation needs on them.
    void Init(SettingsPanel* panel);

    virtual void AddExtraComponents() {}
    // Activates and brings in the buttons the panel shows, first to last.
    virtual Engine::Routine Show(AnimationCallback callback) = 0;
    // Takes them out, last to first, and deactivates each at the end of its own tween.
    virtual Engine::Routine Hide(AnimationCallback callback) = 0;

protected:
    // The buttons the panel lays out now, in list order.
    std::vector<SettingsButtonBase*> DisplayedButtons() const;
    // Where the panel placed the button.
    Engine::Vector2 PanelPosition(const SettingsButtonBase& button) const;
    // A hiding button goes inactive when its tween ends, or at once when there is no tween.
    static void DeactivateAfter(const std::shared_ptr<TweenCase>& tween, Ease::Type easing, SettingsButtonBase* button);

    Engine::Handle<SettingsPanel> settingsPanel;
};

}  // namespace Orvane::Kelporia
