#pragma once
#include "tests/scenario/TwoPiersFixture.h"

namespace Orvane::Kelporia {
class PierBehavior;
}

namespace Orvane::Kelporia::Testing {

// The real game played from a fresh start to the two-piers save, by the level player as the
// whole-level scenario plays it: the first dock bought up to its container's premium stage, which
// he leaves for later, experience up to the level that opens the market pier, and the market's
// boat and crew bought with its tutorial.
class TwoPiersPlay : public GameTest {
protected:
    bool ShipDocked(const PierBehavior* pier) const;
    // From a fresh game to both crews at work, then five seconds more.
    void PlayAFreshGameToTwoPiers();
};

}  // namespace Orvane::Kelporia::Testing
