/*
 * Ties a player's registration with the animation system to its enabled state and relays clip
 * events to the receivers on its object. The system sets and clears system_, so a null there means
 * not registered.
 */
#include "engine/animation/AnimationPlayer.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/World.h"

namespace Engine {

// Covers a player destroyed while still registered, which would leave a dangling pointer in the
// system.
AnimationPlayer::~AnimationPlayer() {
    if (system_) system_->Unregister(*this);
}

void AnimationPlayer::OnEnable() { gameObject().world().service<AnimationSystem>().Register(*this); }

void AnimationPlayer::OnDisable() {
    if (system_) system_->Unregister(*this);
}

void AnimationPlayer::RelayEvent(const std::string& eventName) {
    const std::string name = eventName;  // a receiver may change the clip that owns the text
    bool heard = false;
    for (IAnimationEventReceiver* r : gameObject().GetComponents<IAnimationEventReceiver>()) {
        heard = true;
        // A cross-cast from the interface; context is null if the receiver is not a Component.
        auto* context = dynamic_cast<Component*>(r);
        Fault::Guard("animation event '" + name + "'", context, [&] { r->OnAnimationEvent(name); });
    }
    // FirstTime runs last because asking it already marks the key as reported.
    if (!heard && FirstTime("event:" + name))
        Debug::LogError("Animation event '{}' of '{}' has no receiver", name, GetName());
}

bool AnimationPlayer::FirstTime(std::string key) {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return false;
    reported_.push_back(std::move(key));
    return true;
}

}  // namespace Engine
