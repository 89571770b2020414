#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/DuoFloat.h"

namespace Orvane::Kelporia::Fishing {

class FishingFloatBehavior;
class FishSpawner;

// The water rectangle of the fishing mode, centred on its object, with its one float.
class FishingAreaBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FishingAreaBehavior"; }
    static void Reflect(Engine::TypeBuilder<FishingAreaBehavior>& t);

    Engine::Handle<FishingFloatBehavior> fishingFloat;
    Engine::Vector3 size{10.0f, 0.0f, 10.0f};  ///< metres; x and z are used
    std::shared_ptr<FishSpawner> spawner;      // set by the controller
    Engine::Handle<Engine::Camera> fishingCamera;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::Image> rawImage;

    void Awake() override;

    FishingFloatBehavior* FishingFloat() const { return fishingFloat.get(); }
    void Init(std::shared_ptr<FishSpawner> value) { spawner = std::move(value); }
    // Shows the float at the centre of the water.
    void SpawnFloat();
    // Puts the float away.
    void Hide();
    Engine::Vector3 GetRandomPointInside() const;
    // The distances to the nearer border along x (first) and along z (second).
    DuoFloat GetMinDistanceToBorders(const Engine::Vector3& point) const;
    // Recomputes the bounds from the position and size, and hands them to the float.
    void UpdateBounds();

    float MinX() const { return minX; }
    float MaxX() const { return maxX; }
    float MinZ() const { return minZ; }
    float MaxZ() const { return maxZ; }

private:
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

}  // namespace Orvane::Kelporia::Fishing
