#pragma once
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

struct ShipPartData;

// One part of a ship's model: a hull or a part that adds cargo room.
class ShipPartBehavior : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ShipPartBehavior"; }

    bool IsShipBody() const { return isShipBody; }
    void SetIsShipBody(bool value) { isShipBody = value; }
    int FishCount() const { return fishCount; }
    void SetFishCount(int value) { fishCount = value; }
    float FishingTime() const { return fishingTime; }
    void SetFishingTime(float value) { fishingTime = value; }

    // Takes the option's hull flag, cargo and fishing time.
    void Init(const ShipPartData& data);
    void Init(bool shipBody, int fishes, float time);

    static void Reflect(Engine::TypeBuilder<ShipPartBehavior>& t);

protected:
    bool isShipBody = false;
    int fishCount = 0;        // cargo room it adds, >= 0
    float fishingTime = 0;    // seconds
};

}  // namespace Orvane::Kelporia
