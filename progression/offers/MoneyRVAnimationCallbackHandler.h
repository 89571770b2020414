/*
 * Declares the component that turns a named animation event into a call on the money can.
 */
#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class MoneyRVBehavior;

// On the can's animated model: the hide animation's closing event reaches the can through it.
class MoneyRVAnimationCallbackHandler final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    // Compared by exact text with the event's name, so the animation's event must carry the same
    // string.
    static constexpr const char* HIDE_ENDED_EVENT = "OnHideAnimEnded";
    const char* TypeName() const override { return "MoneyRVAnimationCallbackHandler"; }

    // MoneyRVBehavior::Awake points this at itself when the component sits on its animator's
    // object.
    Engine::Handle<MoneyRVBehavior> moneyRVBehavior;

    void OnHideAnimEnded();
    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<MoneyRVAnimationCallbackHandler>& t) {
        t.Field("moneyRVBehavior", &MoneyRVAnimationCallbackHandler::moneyRVBehavior);
    }
};

}  // namespace Orvane::Kelporia
