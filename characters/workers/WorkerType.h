#pragma once
#include <cstdint>

namespace Orvane::Kelporia {

// The kind of a crew slot and of a worker template. Pier crews use 0-4, market crews the
// traders, food-place crews the waiters; the idle kinds are seated candidates. Stored in data.
enum class WorkerType : std::int32_t {
    Idle = 0,
    Simple = 1,
    Trolley = 2,
    Forklift = 3,
    Drone = 4,
    IdleTrader = 5,
    SimpleTrader = 6,
    TrolleyTrader = 7,
    ForkliftTrader = 8,
    DroneTrader = 9,
    IdleWaiter = 10,
    SimpleWaiter = 11,
    TrolleyWaiter = 12,
    ForkliftWaiter = 13,
    DroneWaiter = 14,
};

}  // namespace Orvane::Kelporia
