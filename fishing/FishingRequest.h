#pragma once
#include "fishing/FishCounts.h"

namespace Orvane::Kelporia::Fishing {

class FishesDatabase;

// What the fishing customer asks for: one or two requestable kinds with a count each, and the
// money paid when every one of them is caught.
class FishingRequest {
public:
    // Draws the kinds from the level's fishes database.
    FishingRequest(int fishAmount, int reward);
    // The same from a given database (none: an empty request).
    FishingRequest(int fishAmount, int reward, const FishesDatabase* database);

    const FishCounts& Fish() const { return fish; }
    int FishAmount() const { return fishAmount; }
    int Reward() const { return reward; }
    // What one fish of a partly caught request pays.
    int RewardPerFish() const { return fishAmount != 0 ? reward / fishAmount : 0; }

    // The kinds and counts of a request of `fishAmount` fish: one kind for them all, or (half
    // the time, for two or more fish) two different kinds sharing them.
    static FishCounts CreateRequest(int fishAmount, const FishesDatabase* database);

private:
    FishCounts fish;  // in the order the kinds were drawn
    int fishAmount = 0;
    int reward = 0;
};

}  // namespace Orvane::Kelporia::Fishing
