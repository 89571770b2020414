#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"

namespace Engine {

class AnimationSystem;

// Base of the components that the animation system advances in the frame's animation step
// (animators and simple clip players). Registered while enabled on an active object.
class AnimationPlayer : public Behaviour {
public:
    ~AnimationPlayer() override;

    void OnEnable() override;
    void OnDisable() override;

    // Advances by this frame's time; called by the animation system.
    virtual void AdvanceFrame(const TimeState& time) = 0;

protected:
    AnimationPlayer() = default;

    // Hands a clip event to every receiver on this object (enabled or not, as the clip does
    // not know). An event nobody receives is reported once per name.
    void RelayEvent(const std::string& eventName);
    // Logs a warning once per key for this component.
    bool FirstTime(std::string key);

private:
    friend class AnimationSystem;
    AnimationSystem* system_ = nullptr;
    int slot_ = -1;
    std::vector<std::string> reported_;
};

}  // namespace Engine
