#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"

namespace Orvane::Kelporia {

// The single player character. Other systems find the player through its static accessors.
class PlayerBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "PlayerBehavior"; }
    static void Reflect(Engine::TypeBuilder<PlayerBehavior>& t) { t.Field("storage", &PlayerBehavior::storage); }

    Engine::Handle<SimpleEntityStorageBehavior> storage;  // the carried stack

    void Awake() override;
    void OnDestroy() override;

    static PlayerBehavior* Instance() { return instance.get(); }
    // The player's world position (the origin while there is no player).
    static Engine::Vector3 Position();
    // The player's scene object (null while there is no player).
    static Engine::Transform* Transform();
    // The single player's carried stack (null while there is no player or it has none).
    static SimpleEntityStorageBehavior* Storage();

    // Every carried item of prevResource becomes one of newResource.
    void SwapResources(ResourceType newResource, ResourceType prevResource);

    // While set no purchase point receives money (a camera focus, a level-up).
    static inline bool IsPurchasePaused = false;

private:
    static inline Engine::Handle<PlayerBehavior> instance;
};

}  // namespace Orvane::Kelporia
