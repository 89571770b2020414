#pragma once
#include "engine/scene/TemplateRef.h"
#include "port/upgrades/MultiUpgradeData.h"

namespace Orvane::Kelporia {

// One option of a ship stage: a new hull or a part that adds cargo.
struct ShipPartData : MultiUpgradeData {
    bool isShip = false;      // this choice is a new hull
    float fishingTime = 0;    // seconds
    int fishesCount = 0;      // cargo capacity it adds
    Engine::TemplateRef prefub;  // the part's model

    bool IsShip() const { return isShip; }
    float FishingTime() const { return fishingTime; }
    int FishesCount() const { return fishesCount; }
    const Engine::TemplateRef& Prefub() const { return prefub; }

    static void Reflect(Engine::TypeBuilder<ShipPartData>& t);
};

}  // namespace Orvane::Kelporia
