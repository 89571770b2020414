#pragma once
#include "engine/animation/SimpleAnimation.h"
#include "engine/core/Handle.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// Completes, with its callbacks, on the first tick at which the clip player is not playing.
// It never fails: a destroyed player counts as not playing.
class AnimationWaitTweenCase final : public TweenCase {
public:
    explicit AnimationWaitTweenCase(Engine::SimpleAnimation& animation) : animation(&animation) {
        parentObject_ = &animation.gameObject();
    }
    bool Validate() override { return true; }
    void Invoke(float) override {
        Engine::SimpleAnimation* player = animation.get();
        if (!player || !player->isPlaying()) Complete();
    }
    void DefaultComplete() override {}

    Engine::Handle<Engine::SimpleAnimation> animation;
};

}  // namespace Orvane
