#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia::Fishing {

// A camera that keeps looking at its target until told to stop; nothing starts it again.
class HookCamera final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "HookCamera"; }

    Engine::Handle<Engine::GameObject> target;
    bool isFollowing = true;

    void LateUpdate() override;
    void StopFollowing() { isFollowing = false; }

    static void Reflect(Engine::TypeBuilder<HookCamera>& t) {
        t.Field("target", &HookCamera::target).Field("isFollowing", &HookCamera::isFollowing);
    }
};

}  // namespace Orvane::Kelporia::Fishing
