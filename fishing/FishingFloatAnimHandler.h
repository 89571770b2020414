/*
 * Declares a receiver for animation events that holds its float through a handle, so model and
 * float can be separate objects.
 */
#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia::Fishing {

class FishingFloatBehavior;

// On the float's animated model: relays its clip events to the float.
class FishingFloatAnimHandler final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    const char* TypeName() const override { return "FishingFloatAnimHandler"; }

    // OnSpawnEnded, which makes the float steerable, arrives through this handle, so it must be
    // assigned.
    Engine::Handle<FishingFloatBehavior> fishingFloat;

    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<FishingFloatAnimHandler>& t) {
        t.Field("fishingFloat", &FishingFloatAnimHandler::fishingFloat);
    }
};

}  // namespace Orvane::Kelporia::Fishing
