#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "framework/tween/TweenCase.h"
#include "resources/carried/EntityStorageFishJumper.h"
#include "resources/carried/EntityType.h"
#include "resources/storage/StorageBehavior.h"

namespace Orvane::Kelporia {

// A carried stack: items go on top, come off the top or by kind, and a hole left by an item
// taken from the middle is closed by the top item with a pop. Carried stacks are neither
// pre-filled nor saved.
class EntityStorageBehavior : public StorageBehavior {
public:
    EntityType entity = static_cast<EntityType>(0);  // who carries it
    std::vector<SlotRef> slots;                        // bottom first; rebuilt by CalculateData
    Engine::Handle<EntityStorageFishJumper> fishJumper;
    Engine::RoutineHandle waitForEmptyStorageCor;      // the pending ChangeData
    std::shared_ptr<TweenCase> scaleCase;              // the running landing squash

    EntityType GetEntityType() const { return entity; }
    int NextAvailableSlotId() const { return nextAvailableSlotId_; }
    void SetNextAvailableSlotId(int value) { nextAvailableSlotId_ = value; }
    int CapacityLimit() const { return capacityLimit_; }
    void SetCapacityLimit(int value) { capacityLimit_ = value; }
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool value) { isLocked_ = value; }
    bool IsCapacityLimited() const { return isCapacityLimited_; }
    void SetIsCapacityLimited(bool value) { isCapacityLimited_ = value; }
    // None when empty, else the bottom item's kind.
    ResourceType CurrentResourceType() const;

    bool IsFull() const override { return nextAvailableSlotId_ >= Capacity(); }
    bool IsEmpty() const override { return nextAvailableSlotId_ == 0; }
    int Capacity() const override;
    int Count() const override { return nextAvailableSlotId_; }
    bool Store(ResourceBehavior* item) override;
    bool StoreInstant(ResourceBehavior* item) override;
    bool StoreInstant(const std::vector<ResourceBehavior*>& items) override;
    ResourceBehavior* Withdraw(ResourceType type) override;
    // Null on an empty storage.
    ResourceBehavior* WithdrawFromTop() override;
    void SwapResources(ResourceType newType, ResourceType prevType) override;
    int CountType(ResourceType type) const override;
    void InitSave(int) override {}
    void Fill(ResourceType) override {}
    void OnFlightFinished() override;
    // Items back to their pools; raises the count (0) only.
    void Clear() override;
    void AdjustMovementPosition(const Engine::Vector3& shift) override;

    // Takes the layout once the storage is empty (at once when it is); a later call replaces a
    // pending one.
    void ChangeData(std::shared_ptr<ResourcePileData> newData);
    // Takes the layout now; the items go back to their pools.
    void ChangeDataAtEmptyStorage(std::shared_ptr<ResourcePileData> newData);
    void LockStorage() { isLocked_ = true; }
    void UnlockStorage() { isLocked_ = false; }
    void LimitStorageCapacity(int requiredAmount);
    void ResetStorageCapacity() { isCapacityLimited_ = false; }

    // Builds the slots from the layout data; the storage is empty afterwards.
    virtual void CalculateData() = 0;

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<EntityStorageBehavior>& t);

protected:
    // Clears a storage that has slots, then takes the new list.
    void ReplaceSlots(std::vector<SlotRef> newSlots);

private:
    void PlaceAtOnce(ResourceBehavior& item, Slot& slot);
    ResourceBehavior* TakeFrom(std::size_t index, bool closeHole);
    void Shift();
    void SetJumperEnabled(bool value);
    Engine::Routine WaitForEmptyStorage(std::shared_ptr<ResourcePileData> newData);

    int nextAvailableSlotId_ = 0;
    int capacityLimit_ = 0;
    bool isLocked_ = false;
    bool isCapacityLimited_ = false;
};

}  // namespace Orvane::Kelporia
