#pragma once
#include <string>
#include <vector>

#include "tests/fishing/game/FishingGameFixture.h"

namespace Orvane::Kelporia::Fishing::Testing {

// The fishing tutorial played from the two-piers save as a player plays it: the experience
// reaches the fishing place's level (8), the camera shows the customer, the player takes his
// one-fish request, the game is closed and started again at that stage, the player fishes the
// fish at the marked spot and picks up the customer's money, then buys the second rod at the
// stand that appears. The tutorial's test checks each step on the way; the fishing save's writer
// keeps where it ends.
class FishingTutorialPlay : public FishingGameTest {
protected:
    static constexpr int kFishingLevel = 8;

    void PlayTheTutorialToTheSecondRod();

    // The fishing-tutorial events the publisher's service was sent, in order.
    std::vector<std::string> TutorialEvents() const;
    bool SentEvent(const std::string& name) const;
};

}  // namespace Orvane::Kelporia::Fishing::Testing
