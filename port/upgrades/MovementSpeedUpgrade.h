#pragma once
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

struct MovementSpeedStage : BaseUpgradeStage {
    float playerMovementSpeed{0};  // the player's walking speed, units per second
    float playerAcceleration{0};  // units per second squared

    float PlayerMovementSpeed() const { return playerMovementSpeed; }
    float PlayerAcceleration() const { return playerAcceleration; }

    static void Reflect(Engine::TypeBuilder<MovementSpeedStage>& t);
};

// The player's walking speed (PlayerMoveSpeed).
class MovementSpeedUpgrade : public Upgrade<MovementSpeedStage> {
public:
    void Initialise() override;

    static void Reflect(Engine::TypeBuilder<MovementSpeedUpgrade>& t);
};

}  // namespace Orvane::Kelporia
