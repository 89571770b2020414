#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// The single player character. Other systems find the player through its static accessors.
class PlayerBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "PlayerBehavior"; }
    static void Reflect(Engine::TypeBuilder<PlayerBehavior>&) {}

    void Awake() override;
    void OnDestroy() override;

    static PlayerBehavior* Instance() { return instance.get(); }
    // The player's world position (the origin while there is no player).
    static Engine::Vector3 Position();
    // The player's scene object (null while there is no player).
    static Engine::Transform* Transform();

    // While set no purchase point receives money (a camera focus, a level-up).
    static inline bool IsPurchasePaused = false;

private:
    static inline Engine::Handle<PlayerBehavior> instance;
};

}  // namespace Orvane::Kelporia
