/*
 * Holds one static registration, and every read checks the owner handle before using the raw
 * carrier pointer.
 */
#include "resources/carried/PlayerCarrier.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "resources/carried/IStorageCarrier.h"

namespace Orvane::Kelporia {

// A later call replaces the earlier player. `carrier` must live as long as `owner`, the only one
// checked.
void PlayerCarrier::Register(Engine::Component& owner, IStorageCarrier& carrier) {
    owner_ = &owner;
    carrier_ = &carrier;
}

void PlayerCarrier::Unregister(const Engine::Component& owner) {
    // An old player leaving late must not remove its successor.
    if (owner_.get() != &owner) return;
    owner_.reset();
    carrier_ = nullptr;
}

IStorageCarrier* PlayerCarrier::Carrier() { return owner_.get() ? carrier_ : nullptr; }

EntityStorageBehavior* PlayerCarrier::Storage() {
    IStorageCarrier* c = Carrier();
    return c ? c->CarriedStorage() : nullptr;
}

Engine::Transform* PlayerCarrier::Transform() {
    Engine::Component* c = owner_.get();
    return c ? &c->transform() : nullptr;
}

Engine::Vector3 PlayerCarrier::Position() {
    Engine::Component* c = owner_.get();
    return c ? c->transform().position() : Engine::Vector3(0);
}

}  // namespace Orvane::Kelporia
