#pragma once

namespace Orvane::Kelporia {

// Where a market customer is in its visit.
enum class MarketState {
    None = 0,
    MovingToTheStall = 1,
    WaitingForTheStorageFill = 2,
    MovingToTheCounter = 3,  // walking to the counter or queueing behind the one being served
    Packaging = 4,           // paid; the goods are being packed
    Leaving = 5,             // carries the closed box out
};

}  // namespace Orvane::Kelporia
