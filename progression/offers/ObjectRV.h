#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// The base of the rewarded offers that stand in the world. A busy offer (its window is open or
// its reward is being paid) ignores requests to hide.
class ObjectRV : public Engine::Behaviour {
public:
    static constexpr int HIDE_HASH() { return Engine::Animator::StringToHash("Hide"); }

    Engine::Event<> OnHidden;
    Engine::Event<> OnRewardGrantedEvent;

    bool IsTutor() const { return isTutor; }
    void SetIsTutor(bool value) { isTutor = value; }
    bool IsBusy() const { return isBusy; }
    void SetIsBusy(bool value) { isBusy = value; }

    virtual void OnRewardGranted() = 0;

    static void Reflect(Engine::TypeBuilder<ObjectRV>&) {}

protected:
    void InvokeOnRewardGranted() { OnRewardGrantedEvent.Invoke(); }
    void InvokeOnHidden() { OnHidden.Invoke(); }

    bool isTutor = false;  // granted without an advert
    bool isBusy = false;
};

}  // namespace Orvane::Kelporia
