#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class ChaoticPileAbstract;
class ResourcePileExtractorBehavior;
class StorageBehavior;

// A ship's cargo: a chaotic pile with its pick-up zone, and the boxes where the crew waits and
// turns. The zones' positions are taken once per set-up at the dock, from the dock position and
// their local offsets in the hull, so the crew's frequent queries read no transforms.
class ShipPileComplex final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ShipPileComplex"; }

    Engine::Handle<StorageBehavior> storage;  // must be a chaotic pile
    Engine::Handle<ResourcePileExtractorBehavior> extractor;
    Engine::Handle<Engine::BoxCollider> waitingZone;
    Engine::Handle<Engine::BoxCollider> turningZone;

    StorageBehavior* Storage() const { return storage.get(); }
    // The cargo as the chaotic pile it must be; null (logged once) for other data.
    ChaoticPileAbstract* Pile() const;
    ResourcePileExtractorBehavior* Extractor() const { return extractor.get(); }
    bool IsEmpty() const;

    const Engine::Vector3& StoragePosition() const { return storagePosition; }
    void SetStoragePosition(const Engine::Vector3& value) { storagePosition = value; }

    void Init(const Engine::Vector3& shipDockPos);
    // x and z inside the turning box (ends included); y ignored.
    bool IsInsideTurningZone(const Engine::Vector3& point) const;
    Engine::Vector3 GetRandomTurningPoint() const;
    Engine::Vector3 GetRandomWaitingPoint() const;
    Engine::Vector3 GetRandomExtractorPoint() const;
    bool IsNull() const { return !waitingZone || !turningZone; }

    static void Reflect(Engine::TypeBuilder<ShipPileComplex>& t);

private:
    static Engine::Vector3 RandomAround(const Engine::Vector3& center, const Engine::Vector3& size);
    static Engine::Vector3 LocalOffset(const Engine::Component* component);
    Engine::Vector3 waitingZonePosition{0.0f};
    Engine::Vector3 turningZonePosition{0.0f};
    Engine::Vector3 extractorPosition{0.0f};
    Engine::Vector3 storagePosition{0.0f};
};

}  // namespace Orvane::Kelporia
