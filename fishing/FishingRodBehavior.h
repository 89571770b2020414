#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia::Fishing {

// The rod model in the player's hand. Its first cast is the animation it starts with; its clip
// events say when the float flies and when the rod has been put away.
class FishingRodBehavior final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* THROW_HASH = "Throw";
    static constexpr const char* CATCH_HASH = "Catch";
    static constexpr const char* END_HASH = "End";

    const char* TypeName() const override { return "FishingRodBehavior"; }

    Engine::Handle<Engine::Animator> animator;

    Engine::Event<> onSpawnFloat;
    Engine::Event<> onRodHidden;

    void Spawn() { SetTrigger(THROW_HASH); }
    // Casts the float.
    void Throw() { SetTrigger(THROW_HASH); }
    // A fish was hooked.
    void Catch() { SetTrigger(CATCH_HASH); }
    // Reels in and puts the rod away.
    void CatchAndHide() { SetTrigger(END_HASH); }

    // Clip events.
    void SpawnFloat() { onSpawnFloat.Invoke(); }
    void OnRodHidden() { onRodHidden.Invoke(); }
    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<FishingRodBehavior>& t) {
        t.Field("animator", &FishingRodBehavior::animator);
    }

private:
    void SetTrigger(const char* name) {
        if (Engine::Animator* a = animator.get()) a->SetTrigger(name);
    }
};

}  // namespace Orvane::Kelporia::Fishing
