#pragma once
#include <memory>
#include <vector>

#include "framework/tween/TweenCase.h"

namespace Engine {
class World;
}

namespace Orvane::Kelporia {

// Picked money waits half a second before it reaches the balance. The credits still waiting
// are applied at once when the save is written, so a write in that half second (focus lost,
// the game quit) never leaves them out. One per world.
class PendingMoneyCredits {
public:
    static constexpr float CREDIT_DELAY = 0.5f;  // seconds of game time from the pick to the balance

    explicit PendingMoneyCredits(Engine::World&);

    static PendingMoneyCredits& Of(Engine::World& world);
    // Credits `amount` of money to the balance after the delay.
    void Add(int amount);
    // Credits everything still waiting now.
    void ApplyAll();
    int WaitingCount() const { return static_cast<int>(credits.size()); }

private:
    struct Credit {
        int amount = 0;
        bool done = false;
        std::shared_ptr<TweenCase> call;
    };
    void Apply(Credit& credit);

    std::vector<std::shared_ptr<Credit>> credits;
};

}  // namespace Orvane::Kelporia
