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

// The value's name as logs and data write it; "Unknown" outside the list.
constexpr const char* WorkerTypeName(WorkerType type) {
    constexpr const char* names[] = {"Idle",          "Simple",         "Trolley",       "Forklift",     "Drone",
                                     "IdleTrader",    "SimpleTrader",   "TrolleyTrader", "ForkliftTrader", "DroneTrader",
                                     "IdleWaiter",    "SimpleWaiter",   "TrolleyWaiter", "ForkliftWaiter", "DroneWaiter"};
    const auto i = static_cast<std::int32_t>(type);
    return i >= 0 && i < 15 ? names[i] : "Unknown";
}

// A seated candidate's slot (Idle, IdleTrader, IdleWaiter).
constexpr bool IsIdleType(WorkerType type) {
    return type == WorkerType::Idle || type == WorkerType::IdleTrader || type == WorkerType::IdleWaiter;
}

// A slot of a worker on foot (Simple, SimpleTrader, SimpleWaiter).
constexpr bool IsSimpleType(WorkerType type) {
    return type == WorkerType::Simple || type == WorkerType::SimpleTrader || type == WorkerType::SimpleWaiter;
}

// Names the kinds for data (worker templates and crew upgrade stages) in a component registry.
template <class Registry>
void RegisterWorkerTypeNames(Registry& registry) {
    registry.template Enum<WorkerType>({{"Idle", WorkerType::Idle},
                                        {"Simple", WorkerType::Simple},
                                        {"Trolley", WorkerType::Trolley},
                                        {"Forklift", WorkerType::Forklift},
                                        {"Drone", WorkerType::Drone},
                                        {"IdleTrader", WorkerType::IdleTrader},
                                        {"SimpleTrader", WorkerType::SimpleTrader},
                                        {"TrolleyTrader", WorkerType::TrolleyTrader},
                                        {"ForkliftTrader", WorkerType::ForkliftTrader},
                                        {"DroneTrader", WorkerType::DroneTrader},
                                        {"IdleWaiter", WorkerType::IdleWaiter},
                                        {"SimpleWaiter", WorkerType::SimpleWaiter},
                                        {"TrolleyWaiter", WorkerType::TrolleyWaiter},
                                        {"ForkliftWaiter", WorkerType::ForkliftWaiter},
                                        {"DroneWaiter", WorkerType::DroneWaiter}});
}

}  // namespace Orvane::Kelporia
