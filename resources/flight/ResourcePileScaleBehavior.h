#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "resources/storage/ResourcePileData.h"
#include "resources/storage/StorageBehavior.h"

namespace Orvane::Kelporia {

// A storage's pop: when a storage closes a hole, the item that moves shrinks to nothing, jumps
// to its new slot at mid-pop and grows back. One per storage, added when the storage is made.
class ResourcePileScaleBehavior final : public Engine::Behaviour {
public:
    using Slot = StorageBehavior::Slot;
    using SlotRef = StorageBehavior::SlotRef;

    struct ItemScaleCase {
        SlotRef slot;
        float duration = 0;  // seconds
        float time = 0;      // seconds elapsed
        bool isMoved = false;
    };

    const char* TypeName() const override { return "ResourcePileScaleBehavior"; }

    void SetData(std::shared_ptr<ResourcePileData> value) { data = std::move(value); }
    const std::vector<ItemScaleCase>& ScaleCases() const { return scaleCases; }

    // Pops the slot's item into the slot over the data's duration.
    void Scale(const SlotRef& slot);
    bool Has(const Slot* slot) const;
    void Remove(const Slot* slot);
    // Ends every pop: the items go to the scene root at full size (their storage returns them).
    void Clear();

    void Update() override;

    static void Reflect(Engine::TypeBuilder<ResourcePileScaleBehavior>& t);

private:
    std::vector<ItemScaleCase> scaleCases;
    std::shared_ptr<ResourcePileData> data;
};

}  // namespace Orvane::Kelporia
