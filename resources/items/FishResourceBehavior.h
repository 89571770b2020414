#pragma once
#include "engine/animation/SimpleAnimation.h"
#include "engine/core/Transform.h"
#include "resources/items/ResourceBehavior.h"

namespace Orvane::Kelporia {

// A fish: slaps when it lands, and now and then flexes or jumps while it lies in a pile.
// Which way up it lies (head above tail or not) picks the reversed clips.
class FishResourceBehavior : public ResourceBehavior {
public:
    const char* TypeName() const override { return "FishResourceBehavior"; }

    Engine::Handle<Engine::SimpleAnimation> animation;  // holds the clips; may be absent
    Engine::Handle<Engine::Transform> top;              // marker at the head
    Engine::Handle<Engine::Transform> bottom;           // marker at the tail

    void OnStored() override;
    // One chance in ten; never a jump in the same call as a flex.
    bool TryJump() override;
    // One chance in ten.
    bool TryFlex() override;

    static void Reflect(Engine::TypeBuilder<FishResourceBehavior>& t);

private:
    bool HeadUp() const;
    void Play(const char* clip);
};

}  // namespace Orvane::Kelporia
