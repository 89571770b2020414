#pragma once
#include <memory>
#include <vector>

#include "engine/time/Routine.h"
#include "resources/piles/ChaoticPilePositionsData.h"
#include "resources/storage/ResourcePileSave.h"
#include "resources/storage/StorageBehavior.h"

namespace Orvane::Kelporia {

// A storage whose slots are a baked list of places: items fill the list in order, so a list
// sorted bottom up makes a heap that grows upward. Items always occupy slots 0 to Count - 1.
class ChaoticPileAbstract : public StorageBehavior {
public:
    static constexpr int kFillBatch = 50;  // items placed per frame by Fill

    std::shared_ptr<ChaoticPilePositionsData> positionData;  // the baked slots
    bool shmiak = false;                     // copied into Shmiak on creation
    std::vector<SlotRef> slots;              // one per baked place, in list order
    std::shared_ptr<ResourcePileSave> save;  // bound save record, or none
    int saveHash = 0;
    Engine::RoutineHandle fillCoroutine;     // the running fill, if any
    bool shouldStopFill = false;

    // Stored items, and the index of the next free slot.
    int NextAvailableSlotId() const { return nextAvailableSlotId_; }
    int MaxSize() const { return maxSize_; }
    // The pile's capacity; more than the baked places is refused with an error (it holds as
    // many as it has places).
    void SetMaxSize(int maxSize);
    bool IsFillRunning() const;

    bool IsFull() const override { return nextAvailableSlotId_ >= maxSize_; }
    int Capacity() const override { return maxSize_; }
    int Count() const override { return nextAvailableSlotId_; }
    bool Store(ResourceBehavior* item) override;
    bool StoreInstant(ResourceBehavior* item) override;
    // As many as fit; the rest stay with the caller.
    bool StoreInstant(const std::vector<ResourceBehavior*>& items) override;
    void SwapResources(ResourceType newResource, ResourceType prevResource) override;
    int CountType(ResourceType type) const override;
    void InitSave(int hash) override;
    // Starts filling to capacity, 50 items a frame; does nothing while a fill runs.
    void Fill(ResourceType resource) override;
    // Everything back to the pools, a running fill stopped; raises the count (0) only.
    void Clear() override;

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<ChaoticPileAbstract>& t);

protected:
    // After every store and the start of a fill; after a clear.
    virtual void OnItemsAdded() {}
    virtual void OnCleared() {}
    // The withdrawal's count events and save entry; the item goes to the scene root.
    void FinishWithdrawal(ResourceBehavior* item);

    int nextAvailableSlotId_ = 0;
    int maxSize_ = 0;

private:
    bool PlaceInstant(ResourceBehavior* item);
    Engine::Routine FillRoutine(ResourceType resource);
};

}  // namespace Orvane::Kelporia
