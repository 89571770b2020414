/*
 * Keeps a button on the screen point of a world target and guards its pop in and out with
 * isActive. Init comes first, as it sets the target and leaves the button hidden; afterwards Show
 * and Hide take turns, a repeated call being ignored, and both replace the one tween held in
 * moveAnimationTween.
 */
#include "progression/ui/WorldFollowButtonBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"

namespace Orvane::Kelporia {

void WorldFollowButtonBehaviour::Reflect(Engine::TypeBuilder<WorldFollowButtonBehaviour>& t) {
    t.Field("positionOffset", &WorldFollowButtonBehaviour::positionOffset);
}

// Does nothing once the target is gone, so the button stays where it last stood.
void WorldFollowButtonBehaviour::Place() {
    // Overlay canvases place their elements in screen pixels.
    if (Engine::Transform* t = target.get()) transform().SetPosition(UIController::FixUIElementToWorld(*t, positionOffset));
}

void WorldFollowButtonBehaviour::LateUpdate() { Place(); }

void WorldFollowButtonBehaviour::Init(Engine::Transform* worldTarget, CoffeePointBehavior* point) {
    target = worldTarget;
    coffePoint = point;
    gameObject().SetActive(false);
    KillAnimation();
    isActive = false;
    // Placed while still hidden, so that the first Show doesn't start from a stale position.
    Place();
}

void WorldFollowButtonBehaviour::Show() {
    Engine::Debug::Log(std::string("Show: ") + (isActive ? "True" : "False"));
    if (isActive) return;
    isActive = true;
    gameObject().SetActive(true);
    // Hide clears isActive at once, so Show can arrive while the button is still shrinking; that
    // tween must not compete with the new one.
    KillAnimation();
    transform().SetLocalScale(Engine::Vector3(0.0f));
    moveAnimationTween = TweenExtensions::DOPushScale(transform(), 1.3f, 1.0f, 0.4f, 0.1f, Ease::Type::SineIn,
                                                      Ease::Type::SineOut);
}

void WorldFollowButtonBehaviour::Hide() {
    Engine::Debug::Log(std::string("HIDE: ") + (isActive ? "True" : "False"));
    if (!isActive) return;
    isActive = false;
    KillAnimation();
    // The callback holds a handle instead of `this`, since the button may be destroyed before the
    // tween completes.
    Engine::Handle<WorldFollowButtonBehaviour> self(this);
    moveAnimationTween = TweenExtensions::DOPushScale(transform(), 1.2f, 0.0f, 0.1f, 0.3f, Ease::Type::SineIn,
                                                      Ease::Type::SineOut)
                             ->OnComplete([self] {
                                 if (WorldFollowButtonBehaviour* b = self.get()) b->gameObject().SetActive(false);
                             });
}

void WorldFollowButtonBehaviour::KillAnimation() {
    if (moveAnimationTween) moveAnimationTween->Kill();
    moveAnimationTween.reset();
}

}  // namespace Orvane::Kelporia
