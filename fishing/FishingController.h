#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia::Fishing {

class FishesDatabase;
class FishingAreaBehavior;
class FishingFloatBehavior;
class FishSpawner;

// The fishing mode of a level. The seaport initialises it once, after its piers.
class FishingController final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FishingController"; }
    static void Reflect(Engine::TypeBuilder<FishingController>& t);

    std::shared_ptr<Fishing::FishesDatabase> fishesDatabase;
    Engine::Handle<FishingAreaBehavior> fishingArea;

    void Awake() override;
    void OnDestroy() override;

    void Initialise();
    bool IsInitialised() const { return isInitialised; }

    static FishingController* Instance() { return instance.get(); }
    // The float of the level's water (null without a fishing controller).
    static FishingFloatBehavior* FishingFloat();
    static Fishing::FishesDatabase* FishesDatabase();
    const std::shared_ptr<FishSpawner>& Spawner() const { return fishSpawner; }

private:
    static inline Engine::Handle<FishingController> instance;

    std::shared_ptr<FishSpawner> fishSpawner;
    bool isInitialised = false;
};

}  // namespace Orvane::Kelporia::Fishing
