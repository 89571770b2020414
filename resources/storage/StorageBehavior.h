#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/storage/AbstractStorage.h"
#include "resources/storage/ResourcePileData.h"

namespace Orvane::Kelporia {

class ResourcePileFlightBehavior;
class ResourcePileScaleBehavior;

// A storage of item slots, with the flight and pop animators, the item events, the visibility
// test and the carry wobble that makes carried stacks sway.
class StorageBehavior : public AbstractStorage {
public:
    // One place of a layout. Slots are shared records: a flight, a pop or another list may hold
    // one while it moves between lists, and the reference always reaches the same slot.
    struct Slot {
        glm::ivec3 gridPos{0};                       // column, layer, row in a grid; zero elsewhere
        Engine::Vector3 initialLocalPos{0.0f};       // rest place, local to the storage
        Engine::Quaternion initialLocalRotation{1, 0, 0, 0};
        Engine::Vector3 adjustedLocalPos{0.0f};      // where the item is shown now (rest place + wobble)
        Engine::Quaternion adjustedLocalRotation{1, 0, 0, 0};
        bool isStill = true;                         // the item is still on its way in (flight or pop)
        Engine::Handle<ResourceBehavior> item;       // none when the slot is free
    };
    using SlotRef = std::shared_ptr<Slot>;

    std::shared_ptr<ResourcePileData> data;
    bool isFish = false;                                  // holds fish: piles add a jumper
    Engine::Handle<ResourcePileFlightBehavior> flightBehavior;  // bound when the storage starts
    Engine::Handle<ResourcePileScaleBehavior> scaleBehavior;    // added on creation
    Engine::Event<> OnFilled;                // a store left the storage full
    Engine::Event<> OnEmptied;               // a withdrawal left it empty
    StorageCallback OnItemStored;
    StorageCallback OnItemWithdrawn;
    Engine::Handle<Engine::Renderer> renderer;      // the storage's own visual; drives IsVisible
    Engine::Handle<Engine::Transform> movingTarget; // the carrier whose movement drives the wobble

    Engine::Vector3 movementVector{0.0f};  // smoothed, scaled carrier velocity
    Engine::Vector3 prevPosition{0.0f};    // carrier's world position last frame
    bool isSpring = false;                 // the spring-back after a stop runs
    float springStartTime = 0;             // game seconds
    Engine::Vector3 springShift{0.0f};     // the shift the spring-back starts from

    const ResourcePileData* Data() const { return data.get(); }
    bool Shmiak() const { return shmiak_; }
    void SetShmiak(bool value) { shmiak_ = value; }
    // Some flight of any storage is running.
    bool IsFlying() const;
    // The storage's renderer is seen; a storage without one counts as visible.
    bool IsVisible() const override;
    void SetMovementTarget(Engine::Transform* target);

    void InvokeOnItemStored(ResourceType type);
    void InvokeOnItemWithdrawn(ResourceType type);
    void InvokeOnFilled();
    void InvokeOnEmptied();

    // Every stored item of prevResource is replaced in place by a fresh one of newResource;
    // count and events unchanged.
    virtual void SwapResources(ResourceType newResource, ResourceType prevResource) = 0;
    virtual int CountType(ResourceType type) const = 0;
    // Binds the storage to a saved list of kinds (nothing in the game calls it).
    virtual void InitSave(int hash) = 0;
    // Fills the storage to capacity with items of the kind.
    virtual void Fill(ResourceType resource) = 0;
    // A landing flight is nearly done (once per flight).
    virtual void OnFlightFinished() {}
    // Every stored item goes back to its pool; the storage is empty.
    virtual void Clear() = 0;
    // Moves the slots' shown places by the wobble.
    virtual void AdjustMovementPosition(const Engine::Vector3& shift) = 0;

    // Creation: adds the pop animator. Subclasses that extend it run this first.
    void Awake() override;
    void Start() override;
    // The carry wobble, after every frame.
    void LateUpdate() override;

    static void Reflect(Engine::TypeBuilder<StorageBehavior>& t);

protected:
    // The flight service, bound on first need when a store comes before the storage started;
    // null when the scene has none.
    ResourcePileFlightBehavior* Flights();
    // Starts the item's flight into the slot (placed at once without a flight service).
    void FlyInto(const SlotRef& slot);
    // Cancels the slot's flight and pop, if any.
    void CancelAnimations(const Slot& slot);
    // Withdrawn or cleared items go to the scene root, their world placement kept.
    static void DetachToRoot(ResourceBehavior& item);
    // The item becomes a child of the storage at the slot's shown place, unit scale.
    void PlaceInSlot(ResourceBehavior& item, const Slot& slot, bool adjusted = true);
    // Puts a fresh item of newType in place of the slot's item, which goes back to its pool.
    void SwapSlotItem(Slot& slot, ResourceType newType);

private:
    friend class ResourcePileFlightBehavior;
    // The world placement as the flight service read it in one of its walks.
    struct FlightPlacement {
        std::uint64_t walk = 0;
        Engine::Vector3 position{0.0f};
        Engine::Quaternion rotation{1, 0, 0, 0};
    };

    float LocalForward(const Engine::Vector3& worldVector) const;

    bool shmiak_ = false;
    FlightPlacement flightPlacement_;
};

}  // namespace Orvane::Kelporia
