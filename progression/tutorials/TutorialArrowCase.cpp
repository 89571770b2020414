/*
 * Scales a marker in and out and switches its object off once the shrink is complete. Show and
 * Hide share one tween slot, and each kills the running tween first, so a Hide during a Show
 * shrinks from the size reached so far. The object is held by handle and checked before use,
 * because it can go away before the case does.
 */
#include "progression/tutorials/TutorialArrowCase.h"

#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

Engine::Vector3 TutorialArrowCase::Position() const {
    Engine::GameObject* arrow = arrowObject.get();
    return arrow ? arrow->transform().position() : Engine::Vector3{0.0f};
}

void TutorialArrowCase::SetPosition(const Engine::Vector3& position) {
    if (Engine::GameObject* arrow = arrowObject.get()) arrow->transform().SetPosition(position);
}

void TutorialArrowCase::KillScale() {
    if (scaleTweenCase && !scaleTweenCase->isCompleted()) scaleTweenCase->Kill();
}

void TutorialArrowCase::Show() {
    Engine::GameObject* arrow = arrowObject.get();
    if (!arrow) return;
    KillScale();
    // CreateTutorialArrow hands the arrow out at full size, so it has to be set to zero for the
    // growth to be seen.
    arrow->transform().SetLocalScale(Engine::Vector3{0.0f});
    scaleTweenCase = TweenExtensions::DOScale(arrow->transform(), 1.0f, SCALE_DURATION)->SetEasing(Ease::Type::SineOut);
}

void TutorialArrowCase::Hide(std::function<void()> onHidded) {
    Engine::GameObject* arrow = arrowObject.get();
    // With the object gone, nothing is scheduled and `onHidded` is not called.
    if (!arrow) return;
    KillScale();
    scaleTweenCase = TweenExtensions::DOScale(arrow->transform(), 0.0f, SCALE_DURATION)
                         ->SetEasing(Ease::Type::SineIn)
                         // The arrow goes back to its pool even when nobody keeps this case.
                         ->OnComplete([self = weak_from_this(), arrow = arrowObject, onHidded] {
                             // The case owns the tween and the tween owns this callback, so a
                             // strong pointer here would be a cycle; the weak one lets the case
                             // die early, and the handle then switches the object off.
                             if (auto arrowCase = self.lock())
                                 arrowCase->Disable();
                             else if (Engine::GameObject* object = arrow.get())
                                 object->SetActive(false);
                             if (onHidded) onHidded();
                         });
}

void TutorialArrowCase::Disable() {
    if (Engine::GameObject* arrow = arrowObject.get()) arrow->SetActive(false);
    isDisabled = true;
}

}  // namespace Orvane::Kelporia
