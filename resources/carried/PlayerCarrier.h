#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class Component;
class Transform;
}  // namespace Engine

namespace Orvane::Kelporia {

class EntityStorageBehavior;
class IStorageCarrier;

// The single player as the economy sees it: where it stands and the stack it carries. The
// player registers itself on creation; while there is none every read gives null or the origin.
class PlayerCarrier {
public:
    // `owner` is the player's component; the registration ends with it.
    static void Register(Engine::Component& owner, IStorageCarrier& carrier);
    // Forgets the player only if `owner` is the one registered.
    static void Unregister(const Engine::Component& owner);

    static IStorageCarrier* Carrier();
    static EntityStorageBehavior* Storage();
    static Engine::Transform* Transform();
    static Engine::Vector3 Position();

private:
    static inline Engine::Handle<Engine::Component> owner_;
    static inline IStorageCarrier* carrier_ = nullptr;
};

}  // namespace Orvane::Kelporia
