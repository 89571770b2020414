#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TemplateRef.h"
#include "engine/time/Routine.h"
#include "resources/storage/StorageBehavior.h"

namespace Orvane::Kelporia {

// Drops items into a pile and takes them out again (a development aid, triggered by hand).
class ResourcePileTesterBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ResourcePileTesterBehavior"; }

    Engine::Handle<StorageBehavior> pile;
    Engine::TemplateRef type1;
    Engine::TemplateRef type2;

    // A new item of the template at the tester, flown into the pile.
    void SpawnType1() { Spawn(type1); }
    void SpawnType2() { Spawn(type2); }
    // Ten spawns, 0.1 seconds apart.
    void SpawnLotsType1() { StartCoroutine(SpawnLots(type1)); }
    void SpawnLotsType2() { StartCoroutine(SpawnLots(type2)); }
    // Takes a Box (or a Fish_1) out of the pile and destroys it.
    void WithdrawType1() { WithdrawAndDestroy(ResourceType::Box); }
    void WithdrawType2() { WithdrawAndDestroy(ResourceType::Fish_1); }

    static void Reflect(Engine::TypeBuilder<ResourcePileTesterBehavior>& t);

private:
    void Spawn(const Engine::TemplateRef& templ);
    Engine::Routine SpawnLots(Engine::TemplateRef templ);
    void WithdrawAndDestroy(ResourceType type);
};

}  // namespace Orvane::Kelporia
