#pragma once
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia::Fishing {

// The fishing mode of a level. The seaport initialises it once, after its piers.
class FishingController final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FishingController"; }

    void Initialise();
    bool IsInitialised() const { return isInitialised; }

    static void Reflect(Engine::TypeBuilder<FishingController>&) {}

private:
    bool isInitialised = false;
};

}  // namespace Orvane::Kelporia::Fishing
