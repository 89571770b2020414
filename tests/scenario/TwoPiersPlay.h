#pragma once
#include "tests/scenario/TwoPiersFixture.h"

namespace Orvane::Kelporia {
class PierBehavior;
}

namespace Orvane::Kelporia::Testing {

// The real game played from a fresh start to the two-piers save: the first dock's crew hired,
// experience up to the level that opens the market pier, and the market's crew hired in turn.
class TwoPiersPlay : public GameTest {
protected:
    bool ShipDocked(const PierBehavior* pier) const;
    // Pays the pier's crew zone for its next stage, as the player standing in it does.
    void Hire(PierBehavior* pier);
    // From a fresh game to both crews at work, then five seconds more.
    void PlayAFreshGameToTwoPiers();
};

}  // namespace Orvane::Kelporia::Testing
