#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class PlayerAnimationHandler;
class PlayerBehavior;

// The root of one skin model of the player: where the carried pile and the jetpack sit on it,
// its animator and its feet. It hears the dismount's animation event for the player.
class PlayerGraphics final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* HOVERBOARD_ALMOST_HIDDEN_EVENT = "OnHoverboardAlmostHidden";
    static constexpr const char* HOVERBOARD_HIDDEN_EVENT = "OnHoverboardHidden";
    const char* TypeName() const override { return "PlayerGraphics"; }
    static void Reflect(Engine::TypeBuilder<PlayerGraphics>& t);

    Engine::Handle<Engine::Transform> storageHolderTransform;  // where the pile sits on this model
    Engine::Handle<Engine::Transform> jetpackHolderTransform;  // where the jetpack sits on this model
    Engine::Handle<PlayerAnimationHandler> playerAnimationHandler;
    Engine::Handle<Engine::Animator> animator;
    // The foot bones; the step dust rises at each one's first child.
    Engine::Handle<Engine::Transform> leftFootBone;
    Engine::Handle<Engine::Transform> rightFootBone;

    void Inititalise(PlayerBehavior* player);

    Engine::Transform* StorageTransform() const { return storageHolderTransform.get(); }
    Engine::Transform* JetpackHolderTransform() const { return jetpackHolderTransform.get(); }
    Engine::Animator* Animator() const { return animator.get(); }
    PlayerBehavior* Player() const { return playerBehavior.get(); }

    void OnHoverboardAlmostHidden();
    void OnHoverboardHidden() {}
    void OnAnimationEvent(const std::string& name) override;

private:
    Engine::Handle<PlayerBehavior> playerBehavior;
};

}  // namespace Orvane::Kelporia
