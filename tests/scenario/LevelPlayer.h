#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class Button;
class ScriptedInput;
class World;
}  // namespace Engine

namespace Orvane::Kelporia {
class MoneyRVBehavior;
class MoneyStackBehaviour;
class ResourceExtractorBehavior;
class UpgradePurchaseZoneBehavior;
}  // namespace Orvane::Kelporia

namespace Orvane::Kelporia::Testing {

// A player who plays a level from its start as a person would, without reading its data: he goes
// where the tutorials' arrows point (into the pick-up zone under a pile's arrow until his hands
// are full, into the drop zone under an intake's arrow with what it takes, into the zone under a
// zone's arrow), and otherwise buys the cheapest zone on offer, picking up the richest money stack
// while he is short and taking every money can he is given. He answers the windows that open:
// the reward window's button and the first card of the ship-part window, pressed through the
// event system at their places on the screen. He walks at his running speed along the shortest
// way on the walkable ground, and stands still while the camera shows something.
class LevelPlayer {
public:
    explicit LevelPlayer(Engine::World& world);
    ~LevelPlayer();
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;

    // Whether he stops in the zones of premium stages (the default) or leaves them for later.
    void SetTakesPremiumStages(bool takes) { takesPremium_ = takes; }

    // Moves the player one frame of `dt` seconds; call before stepping the world.
    void Update(float dt);

    // Rewards taken in the reward window (money cans, and whatever else opened it).
    int RewardsTaken() const { return rewardsTaken_; }
    int ButtonsPressed() const { return buttonsPressed_; }
    // What he is doing, for failure messages.
    const std::string& Goal() const { return goal_; }

    // The centre of the button's rectangle on the screen (pixels from the bottom left).
    static Engine::Vector2 ScreenPoint(const Engine::Button& button);
    // Presses and releases the button where it is seen, through the world's input.
    void Press(const Engine::Button& button);

private:
    void Think();
    bool AnswerWindows();
    bool FollowTutorial();
    void PlayEconomy();
    // Walks into the zone and stays, stepping out and in again when it stops taking money.
    void BuyIn(UpgradePurchaseZoneBehavior* zone, int money);
    // Picks up from the zone, or first empties his hands of another kind.
    void PickUpAt(ResourceExtractorBehavior* zone);
    // Drops what he carries into the zone, or first fetches a kind it takes.
    void DeliverTo(ResourceExtractorBehavior* zone);
    // The nearest drop-off zone for what he carries, or null.
    ResourceExtractorBehavior* DropZoneForHands() const;
    void GoTo(const Engine::Vector3& target, std::string why);
    // The way to the target on the walkable ground.
    void Plan();
    void Walk(float dt);

    Engine::World& world_;
    std::unique_ptr<Engine::ScriptedInput> input_;
    Engine::Vector3 target_{0.0f};
    std::vector<Engine::Vector3> path_;  // corners still to pass
    bool hasTarget_ = false;
    std::string goal_ = "nothing";
    float sinceThink_ = 1e9f;
    Engine::Handle<UpgradePurchaseZoneBehavior> zone_;  // the zone he is buying in
    int zoneLeft_ = 0;
    float unpaidFor_ = 0.0f;
    float steppedOutFor_ = -1.0f;  // seconds out of the zone, -1 while in or heading in
    int rewardsTaken_ = 0;
    bool takesPremium_ = true;
    int buttonsPressed_ = 0;
};

}  // namespace Orvane::Kelporia::Testing
