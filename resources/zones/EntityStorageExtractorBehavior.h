#pragma once
#include <vector>

#include "resources/zones/ResourceExtractorBehavior.h"

namespace Orvane::Kelporia {

// A drop-off zone: takes items out of a carrier's stack and hands them in turn to its
// destinations, each getting the kind it asks for, until the carrier is empty. Waits while the
// carrier's stack is locked.
class EntityStorageExtractorBehavior : public ResourceExtractorBehavior {
public:
    const char* TypeName() const override { return "EntityStorageExtractorBehavior"; }

    std::vector<Engine::Handle<AbstractStorage>> destinationStorages;
    int counter = -1;  // index of the destination served last; -1 before the first

    // Every destination is full (also with none); a destination that is gone counts as full.
    bool IsFull() const override;
    // Every destination is empty.
    bool IsEmpty() const override;

    void SetDestinationStorage(AbstractStorage* storage);
    void SetDestinationStorages(std::vector<Engine::Handle<AbstractStorage>> storages);

    static void Reflect(Engine::TypeBuilder<EntityStorageExtractorBehavior>& t);

protected:
    bool IsStorageAvailable(const EntityStorageBehavior& storage) const override { return !storage.IsEmpty(); }
    Engine::Routine TransferRoutine(Engine::Handle<EntityStorageBehavior> storage) override;
    bool IsRequiredResourceCheckPassed(const EntityStorageBehavior&) const override { return true; }

private:
    static bool IsDestinationFull(const Engine::Handle<AbstractStorage>& d) {
        const AbstractStorage* s = d.get();
        return !s || s->IsFull();
    }
};

}  // namespace Orvane::Kelporia
