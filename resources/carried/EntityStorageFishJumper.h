#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "resources/storage/StorageBehavior.h"

namespace Orvane::Kelporia {

// Makes the fish of a visible carried stack flex now and then, 2 to 3 seconds apart per fish.
class EntityStorageFishJumper final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "EntityStorageFishJumper"; }

    const std::vector<StorageBehavior::SlotRef>* slots = nullptr;  // the storage's slot list
    Engine::Handle<StorageBehavior> storage;

    void Init(StorageBehavior* owner, const std::vector<StorageBehavior::SlotRef>* ownerSlots) {
        storage = owner;
        slots = ownerSlots;
    }

    void Update() override;

    static void Reflect(Engine::TypeBuilder<EntityStorageFishJumper>& t);
};

}  // namespace Orvane::Kelporia
