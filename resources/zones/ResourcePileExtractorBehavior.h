#pragma once
#include "resources/zones/ResourceExtractorBehavior.h"

namespace Orvane::Kelporia {

// A pick-up zone: gives the top items of its source pile to a carrier until the carrier is full.
class ResourcePileExtractorBehavior : public ResourceExtractorBehavior {
public:
    const char* TypeName() const override { return "ResourcePileExtractorBehavior"; }

    // The kind the source pile holds (None without a pile).
    ResourceType StorageResourceType() const;

    static void Reflect(Engine::TypeBuilder<ResourcePileExtractorBehavior>& t);

protected:
    bool IsStorageAvailable(const EntityStorageBehavior& storage) const override { return !storage.IsFull(); }
    Engine::Routine TransferRoutine(Engine::Handle<EntityStorageBehavior> storage) override;
    bool IsRequiredResourceCheckPassed(const EntityStorageBehavior& storage) const override;
};

}  // namespace Orvane::Kelporia
