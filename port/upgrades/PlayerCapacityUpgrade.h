#pragma once
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

struct PlayerCapacityStage : BaseUpgradeStage {
    int pileHeight{0};  // items in the carried pile
    float shiftMultiplier{1};  // spacing factor of the carried pile

    int PileHeight() const { return pileHeight; }
    float ShiftMultiplier() const { return shiftMultiplier; }

    static void Reflect(Engine::TypeBuilder<PlayerCapacityStage>& t);
};

// How high the player may carry (PlayerCapacity).
class PlayerCapacityUpgrade : public Upgrade<PlayerCapacityStage> {
public:
    void Initialise() override;

    static void Reflect(Engine::TypeBuilder<PlayerCapacityUpgrade>& t);
};

}  // namespace Orvane::Kelporia
