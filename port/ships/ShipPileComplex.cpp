/*
 * Answers where the crew can wait, turn and pick up cargo at a docked ship. Init stores the four
 * world positions and the queries then combine them with box sizes read afresh from the colliders.
 * Init must therefore run before any query, and again when the dock position changes; until then
 * every centre is the world origin.
 */
#include "port/ships/ShipPileComplex.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "resources/piles/ChaoticPileAbstract.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Orvane::Kelporia {

ChaoticPileAbstract* ShipPileComplex::Pile() const {
    return dynamic_cast<ChaoticPileAbstract*>(storage.get());
}

// A ship without storage counts as empty, so callers need no separate null check.
bool ShipPileComplex::IsEmpty() const {
    const StorageBehavior* s = storage.get();
    return !s || s->IsEmpty();
}

// A part that is not assigned gets a zero offset, which puts its zone right on the dock position.
Engine::Vector3 ShipPileComplex::LocalOffset(const Engine::Component* component) {
    return component ? component->transform().localPosition() : Engine::Vector3{0.0f};
}

void ShipPileComplex::Init(const Engine::Vector3& shipDockPos) {
    // Offsets are local to the hull; ships lie along the world axes at their docks.
    waitingZonePosition = shipDockPos + LocalOffset(waitingZone.get());
    turningZonePosition = shipDockPos + LocalOffset(turningZone.get());
    extractorPosition = shipDockPos + LocalOffset(extractor.get());
    storagePosition = shipDockPos + LocalOffset(storage.get());
}

bool ShipPileComplex::IsInsideTurningZone(const Engine::Vector3& point) const {
    const Engine::BoxCollider* box = turningZone.get();
    if (!box) return false;
    const Engine::Vector3 half = box->size() * 0.5f;
    return point.x >= turningZonePosition.x - half.x && point.x <= turningZonePosition.x + half.x &&
           point.z >= turningZonePosition.z - half.z && point.z <= turningZonePosition.z + half.z;
}

// Picks x and z within half the size on either side of the centre and sets y to 0. With centre x
// 10 and size x 4 the result lies between 8 and 12; a zero size returns the centre itself.
Engine::Vector3 ShipPileComplex::RandomAround(const Engine::Vector3& center, const Engine::Vector3& size) {
    const float x = Engine::Random::Range(-size.x * 0.5f, size.x * 0.5f);
    const float z = Engine::Random::Range(-size.z * 0.5f, size.z * 0.5f);
    return {center.x + x, 0.0f, center.z + z};
}

Engine::Vector3 ShipPileComplex::GetRandomTurningPoint() const {
    return RandomAround(turningZonePosition, turningZone ? turningZone->size() : Engine::Vector3{0.0f});
}

Engine::Vector3 ShipPileComplex::GetRandomWaitingPoint() const {
    return RandomAround(waitingZonePosition, waitingZone ? waitingZone->size() : Engine::Vector3{0.0f});
}

Engine::Vector3 ShipPileComplex::GetRandomExtractorPoint() const {
    return RandomAround(extractorPosition, extractor ? extractor->TriggerSize() : Engine::Vector3{0.0f});
}

void ShipPileComplex::Reflect(Engine::TypeBuilder<ShipPileComplex>& t) {
    t.Field("storage", &ShipPileComplex::storage)
        .Field("extractor", &ShipPileComplex::extractor)
        .Field("waitingZone", &ShipPileComplex::waitingZone)
        .Field("turningZone", &ShipPileComplex::turningZone);
}

}  // namespace Orvane::Kelporia
