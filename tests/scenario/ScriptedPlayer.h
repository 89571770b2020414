#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class World;
}

namespace Orvane::Kelporia {
class MoneyStackBehaviour;
class UpgradePurchaseZoneBehavior;
}

namespace Orvane::Kelporia::Testing {

// A player who plays the idle loop on his own: he walks in a straight line at his running speed
// to the money stack holding most money and stands on it until it is empty, and, as soon as his
// money pays for the cheapest purchase zone on offer, to that zone until it is bought. Boat
// zones open the part window, which needs a choice, so he leaves them alone. A zone takes money
// only from a player who walked into it, so after each stage he has bought, or when the zone
// takes nothing from him, he steps out and walks in again. A level-up panel he claims as soon
// as it lets him.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Engine::World& world) : world_(world) {}

    // Moves the player one frame of `dt` seconds; call before stepping the world.
    void Update(float dt);

    int ZonesEntered() const { return zonesEntered_; }
    int StacksVisited() const { return stacksVisited_; }
    int LevelUpsClaimed() const { return levelUpsClaimed_; }
    // What he is heading for, for failure messages.
    std::string Goal() const;

private:
    void Choose();
    void ClaimLevelUp();
    UpgradePurchaseZoneBehavior* CheapestZone() const;
    MoneyStackBehaviour* RichestStack() const;

    Engine::World& world_;
    Engine::Handle<UpgradePurchaseZoneBehavior> zone_;
    Engine::Handle<MoneyStackBehaviour> stack_;
    Engine::Vector3 target_{0.0f};
    int zoneLeft_ = 0;        // what the zone still asked when he last looked
    float unpaidFor_ = 0.0f;  // seconds standing in the zone without paying
    bool steppingOut_ = false;
    bool hasTarget_ = false;
    float sinceChoice_ = 0.0f;
    int zonesEntered_ = 0;
    int stacksVisited_ = 0;
    int levelUpsClaimed_ = 0;
};

}  // namespace Orvane::Kelporia::Testing
