/*
 * Instantiates items at its own transform and stores them in the target pile, or withdraws and
 * destroys them; without a live pile the calls do nothing.
 */
#include "resources/piles/ResourcePileTesterBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ResourcePileTesterBehavior::Spawn(const Engine::TemplateRef& templ) {
    StorageBehavior* target = pile.get();
    if (!target) return;
    Engine::GameObject* copy = Engine::Instantiate(templ, transform().position(), transform().rotation());
    if (!copy) return;
    target->Store(copy->GetComponent<ResourceBehavior>());
}

// The template is taken by value, so the coroutine keeps its own copy across the waits and
// reassigning the field does not change a running series.
Engine::Routine ResourcePileTesterBehavior::SpawnLots(Engine::TemplateRef templ) {
    for (int i = 0; i < 10; ++i) {
        Spawn(templ);
        co_await Engine::WaitForSeconds(0.1);
    }
}

// The pile decides what comes out: a queue pile ignores the kind, so its front item is destroyed
// whatever it is.
void ResourcePileTesterBehavior::WithdrawAndDestroy(ResourceType type) {
    StorageBehavior* target = pile.get();
    if (!target) return;
    if (ResourceBehavior* item = target->Withdraw(type)) gameObject().world().Destroy(&item->gameObject());
}

void ResourcePileTesterBehavior::Reflect(Engine::TypeBuilder<ResourcePileTesterBehavior>& t) {
    t.Field("pile", &ResourcePileTesterBehavior::pile).Field("type1", &ResourcePileTesterBehavior::type1).Field("type2", &ResourcePileTesterBehavior::type2);
}

}  // namespace Orvane::Kelporia
