#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "resources/storage/StorageBehavior.h"

namespace Orvane::Kelporia {

// Makes the fish of a visible pile jump now and then: a fish whose time has come tries every
// frame (a flex, or nothing) until it jumps, then rests 1 to 3 seconds.
class ChaoticFishJumper final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ChaoticFishJumper"; }

    const std::vector<StorageBehavior::SlotRef>* slots = nullptr;  // the pile's slot list
    Engine::Handle<StorageBehavior> storage;

    void Init(StorageBehavior* pile, const std::vector<StorageBehavior::SlotRef>* pileSlots) {
        storage = pile;
        slots = pileSlots;
    }

    void Update() override;

    static void Reflect(Engine::TypeBuilder<ChaoticFishJumper>& t);
};

}  // namespace Orvane::Kelporia
