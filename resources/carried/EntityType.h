#pragma once
#include <cstdint>

namespace Orvane::Kelporia {

// Who carries a stack, as a bit mask: a zone's supported mask must cover every bit of a
// carrier's value for the carrier to use the zone. Stored in data.
enum class EntityType : std::int32_t {
    Player = 1,
    DockWorker = 2,
    MarketWorker = 4,
    Customer = 8,
};

// Every bit of the carrier's value is among the supported ones (0 passes every gate).
inline bool PassesGate(EntityType carrier, EntityType supported) {
    return (static_cast<std::int32_t>(carrier) & ~static_cast<std::int32_t>(supported)) == 0;
}

}  // namespace Orvane::Kelporia
