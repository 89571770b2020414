/*
 * Moves a gangway between its open and closed places with a move tween and a scale tween that run
 * side by side. Show and Hide first kill the tweens under way and then start from a fixed pose, so
 * either can interrupt the other.
 */
#include "port/ships/BridgeBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

namespace {
const Engine::Vector3 kFolded{0.0f, 1.0f, 1.0f};  // scale: no width, full length
}  // namespace

void BridgeBehavior::Awake() {
    openPosition = transform().position();
    // The shift is along the z axis of the position, whichever way the bridge faces: open at z 10,
    // it closes at z 8.5.
    closedPosition = openPosition + Engine::Vector3{0.0f, 0.0f, -CLOSED_OFFSET};
}

// A hiding move left alive would switch the object off at its end, even after Show had opened the
// bridge again.
void BridgeBehavior::KillTweens() {
    if (moveTweenCase && !moveTweenCase->isCompleted()) moveTweenCase->Kill();
    if (scaleTweenCase && !scaleTweenCase->isCompleted()) scaleTweenCase->Kill();
    moveTweenCase.reset();
    scaleTweenCase.reset();
}

void BridgeBehavior::Show(bool immediately) {
    gameObject().SetActive(true);
    KillTweens();
    if (immediately) {
        transform().SetPosition(openPosition);
        transform().SetLocalScale(Engine::Vector3{1.0f});
        return;
    }
    transform().SetPosition(closedPosition);
    transform().SetLocalScale(kFolded);
    scaleTweenCase = TweenExtensions::DOScale(transform(), 1.0f, MOVE_DURATION)->SetEasing(Ease::Type::SineOut);
    moveTweenCase = TweenExtensions::DOMove(transform(), openPosition, MOVE_DURATION)->SetEasing(Ease::Type::SineOut);
}

void BridgeBehavior::Hide(bool immediately) {
    KillTweens();
    if (immediately) {
        transform().SetLocalScale(Engine::Vector3{0.0f});
        gameObject().SetActive(false);
        return;
    }
    // A Hide that interrupts a Show jumps to the fully open pose before it folds.
    transform().SetPosition(openPosition);
    transform().SetLocalScale(Engine::Vector3{1.0f});
    scaleTweenCase = TweenExtensions::DOScale(transform(), kFolded, MOVE_DURATION)->SetEasing(Ease::Type::SineIn);
    // The object may be destroyed during the half second of the move, so the callback keeps a
    // handle and checks it.
    Engine::Handle<Engine::GameObject> self(&gameObject());
    moveTweenCase = TweenExtensions::DOMove(transform(), closedPosition, MOVE_DURATION)
                        ->SetEasing(Ease::Type::SineIn)
                        ->OnComplete([self] {
                            if (Engine::GameObject* object = self.get()) object->SetActive(false);
                        });
}

void BridgeBehavior::Reflect(Engine::TypeBuilder<BridgeBehavior>& t) {
    t.Field("navMeshColliders", &BridgeBehavior::navMeshColliders);
}

}  // namespace Orvane::Kelporia
