#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "resources/storage/ResourcePileSave.h"
#include "resources/storage/StorageBehavior.h"

namespace Orvane::Kelporia {

// The grid pile: a box of item cells in layers, filled from the bottom layer up and emptied
// from the top layer down. Every layer below the highest one that holds items stays full: an
// item taken from lower down is replaced from the top layer with a pop. The grid is built two
// frames after creation; until then the pile has no slots, counts as full and as empty.
class ResourcePileBehavior : public StorageBehavior {
public:
    static constexpr int kMaxSlots = 65536;  // a layout asking for more is refused

    // One layer of slots. fullSlots is newest first: every store inserts at its front.
    struct Layer {
        ResourcePileBehavior* storage = nullptr;
        std::vector<SlotRef> emptySlots;
        std::vector<SlotRef> fullSlots;
        bool isOrderly = false;

        bool IsEmpty() const { return fullSlots.empty(); }
        bool IsFull() const { return emptySlots.empty(); }
        int Capacity() const { return static_cast<int>(emptySlots.size() + fullSlots.size()); }
        int Count() const { return static_cast<int>(fullSlots.size()); }

        // Puts the item in an empty slot (the first when orderly, else a random one).
        SlotRef Store(ResourceBehavior* item, bool instant);
        // Takes an item (the oldest when orderly, else a random one); its flight is cancelled
        // and, when asked, it goes to the scene root.
        std::pair<ResourceBehavior*, SlotRef> Take(bool detach);
        // The newest item of the kind, or none.
        std::pair<ResourceBehavior*, SlotRef> TakeKind(ResourceType type);

    private:
        std::pair<ResourceBehavior*, SlotRef> TakeAt(std::size_t index, bool detach);
    };

    const char* TypeName() const override { return "ResourcePileBehavior"; }

    std::vector<Layer> layers;  // bottom first
    int currentLayerId = 0;     // the layer the next store goes to; the layer count when full
    std::shared_ptr<ResourcePileSave> save;
    int saveHash = 0;

    bool IsBuilt() const { return built_; }

    bool IsFull() const override;
    bool IsEmpty() const override;
    int Capacity() const override;
    int Count() const override;
    bool Store(ResourceBehavior* item) override;
    bool StoreInstant(ResourceBehavior* item) override;
    // Stores until full; true while room is left.
    bool StoreInstant(const std::vector<ResourceBehavior*>& items) override;
    ResourceBehavior* Withdraw(ResourceType type) override;
    ResourceBehavior* WithdrawFromTop() override;
    void SwapResources(ResourceType newResource, ResourceType prevResource) override;
    int CountType(ResourceType type) const override;
    void InitSave(int hash) override;
    // To capacity within the call.
    void Fill(ResourceType resource) override;
    // Everything back to the pools, silently.
    void Clear() override;
    void AdjustMovementPosition(const Engine::Vector3& shift) override;

    // The kinds of all stored items, layer by layer from the bottom, each layer newest first.
    std::vector<ResourceType> GetSnapShot() const;
    // One pooled item of each kind, placed at once, until the pile is full.
    void StoreAll(const std::vector<ResourceType>& kinds);

    void Awake() override;
    // Makes the slots from the layout data (normally two frames after creation).
    void BuildGrid();

    static void Reflect(Engine::TypeBuilder<ResourcePileBehavior>& t);

private:
    Layer* StoreLayer();
    // Highest layer that holds items, as withdrawals see it.
    int TopLayer() const;
    bool StoreOne(ResourceBehavior* item, bool instant);
    void RaiseStored(ResourceType type);

    bool built_ = false;
};

}  // namespace Orvane::Kelporia
