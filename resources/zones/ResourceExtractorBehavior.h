#pragma once
#include <array>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Routine.h"
#include "resources/carried/EntityStorageBehavior.h"
#include "resources/carried/EntityType.h"
#include "resources/carried/IStorageCarrier.h"
#include "resources/storage/AbstractStorage.h"

namespace Engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane::Kelporia {

using SimpleResourceCallback = Engine::Event<ResourceBehavior*>;

// A box trigger in which one transfer routine per carrier moves items between the carrier's
// stack and the zone's storages, one at a time, waiting a little less after every item moved.
// The carrier is the player on the "Player" layer, a worker on the "Worker" layer and a
// customer on any other layer; each is known only as a storage carrier of that kind.
class ResourceExtractorBehavior : public Engine::Behaviour {
public:
    static constexpr int kWaitCount = 9;
    // Seconds between steps, shortened after every step that moved an item.
    static const std::array<float, kWaitCount> waitList;

    EntityType supportedEntities = static_cast<EntityType>(0);  // mask of carriers that may start a transfer
    Engine::Handle<Engine::BoxCollider> trigger;                 // taken from the zone's object on creation
    bool overrideDropZone = false;      // GetRandomPosition uses the drop-zone box below
    Engine::Vector3 dropZoneCenter{0};  // offset from the zone's position, world axes, metres
    Engine::Vector3 dropZoneSize{0};    // metres
    Engine::Handle<AbstractStorage> sourceStorage;  // the pile a pick-up zone takes from
    int playerLayer = -1;               // the "Player" layer; -1 when the project has none
    int workerLayer = -1;               // the "Worker" layer; -1 when the project has none
    SimpleResourceCallback OnResourceExtracted;  // after every item moved

    const Engine::Vector3& TriggerSize() const { return triggerSize_; }
    void SetTriggerSize(const Engine::Vector3& size) { triggerSize_ = size; }
    bool IsAvailable() const { return isAvailable_; }
    void SetIsAvailable(bool value) { isAvailable_ = value; }
    bool IsAvailableAndNotFull() const { return isAvailable_ && !IsFull(); }
    bool IsOccupied() const { return false; }
    bool OccupiedBy(const IStorageCarrier* worker) const;
    // x and z within the box's current size around the zone's position; y ignored.
    bool IsPointInside(const Engine::Vector3& point) const;
    Engine::Vector3 GetRandomPosition() const;
    void ConfigureColliderSize(const Engine::Vector3& size, const Engine::Vector3& center);
    void InvokeOnExtracted(ResourceBehavior* item);

    // A pick-up zone without a source pile has nothing to give and no room.
    virtual bool IsEmpty() const;
    virtual bool IsFull() const;

    // A transfer for the customer's stack without the entry tests, replacing one running.
    void AddCustomer(IStorageCarrier* customer);
    void OnCustomerDisabled(IStorageCarrier* customer);
    void OnWorkerDisabled(IStorageCarrier* worker);
    void AddBannedObject(Engine::GameObject* object);
    void RemoveBannedObject(Engine::GameObject* object);
    // Stops every running routine; the table keeps its entries.
    virtual void Clear();
    void PrintDebugData() const;

    // Carriers with an entry in the routine table and workers inside (for tests and tools).
    int RoutineCount() const { return static_cast<int>(routines_.size()); }
    int WorkersInsideCount() const { return static_cast<int>(workersInside_.size()); }
    bool HasRunningRoutine(const Engine::GameObject* object) const;

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<ResourceExtractorBehavior>& t);

protected:
    // Whether the carrier can take part at all (pick-up: room; drop-off: items).
    virtual bool IsStorageAvailable(const EntityStorageBehavior& storage) const = 0;
    virtual Engine::Routine TransferRoutine(Engine::Handle<EntityStorageBehavior> storage) = 0;
    virtual bool IsRequiredResourceCheckPassed(const EntityStorageBehavior& storage) const = 0;

    // The next wait index after a step: deeper after a move, back to the start after an idle one.
    static int NextDepth(int depth, bool moved) { return moved ? (depth < kWaitCount - 1 ? depth + 1 : depth) : 0; }

private:
    struct Entry {
        Engine::Handle<Engine::GameObject> object;
        Engine::RoutineHandle routine;
    };
    struct Contacts {
        Engine::Handle<Engine::GameObject> object;
        std::vector<Engine::Handle<Engine::Collider>> colliders;  // the carrier's colliders touching the zone
    };

    Entry* Find(const Engine::GameObject* object);
    void Stop(Entry& entry);
    void StartFor(Engine::GameObject& object, EntityStorageBehavior& storage);
    void ForgetWorker(const Engine::GameObject* object);
    // Records the contact; false when the carrier was already inside through another collider.
    bool AddContact(Engine::GameObject& object, Engine::Collider& collider);
    // Forgets the contact; false while another collider of the carrier still touches the zone.
    bool RemoveContact(const Engine::GameObject& object, const Engine::Collider& collider);

    Engine::Vector3 triggerSize_{0};
    bool isAvailable_ = true;
    std::unordered_map<const Engine::GameObject*, Entry> routines_;
    std::unordered_map<const Engine::GameObject*, Contacts> contacts_;
    std::vector<Engine::Handle<Engine::GameObject>> bannedObjects_;
    std::vector<Engine::Handle<Engine::GameObject>> workersInside_;
};

}  // namespace Orvane::Kelporia
