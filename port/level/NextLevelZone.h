#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class UpgradePurchaseZoneBehavior;

// The zone that leads to the next level: it shows and hides with its own clips.
class NextLevelZone final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    const char* TypeName() const override { return "NextLevelZone"; }

    static constexpr int SPAWN_HASH = Engine::Animator::StringToHash("Spawn");
    static constexpr int HIDE_HASH = Engine::Animator::StringToHash("Hide");

    Engine::Handle<UpgradePurchaseZoneBehavior> purchasePoint;
    Engine::Handle<Engine::Animator> animator;

    void Init() {}
    void Show(bool immediately);
    void Hide(bool immediately);
    // The hide clip's end.
    void OnHideAnimEnded() { gameObject().SetActive(false); }
    void OnAnimationEvent(const std::string& name) override {
        if (name == "OnHideAnimEnded") OnHideAnimEnded();
    }

    static void Reflect(Engine::TypeBuilder<NextLevelZone>& t);
};

}  // namespace Orvane::Kelporia
