#include "characters/player/PlayerBehavior.h"

#include "engine/core/Transform.h"

namespace Orvane::Kelporia {

void PlayerBehavior::Awake() { instance = this; }

void PlayerBehavior::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

Engine::Vector3 PlayerBehavior::Position() {
    PlayerBehavior* p = instance.get();
    return p ? p->transform().position() : Engine::Vector3(0);
}

Engine::Transform* PlayerBehavior::Transform() {
    PlayerBehavior* p = instance.get();
    return p ? &p->transform() : nullptr;
}

SimpleEntityStorageBehavior* PlayerBehavior::Storage() {
    PlayerBehavior* p = instance.get();
    return p ? p->storage.get() : nullptr;
}

void PlayerBehavior::SwapResources(ResourceType newResource, ResourceType prevResource) {
    if (SimpleEntityStorageBehavior* s = storage.get()) s->SwapResources(newResource, prevResource);
}

}  // namespace Orvane::Kelporia
