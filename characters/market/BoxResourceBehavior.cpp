/*
 * Closes, shrinks and empties the box. CloseBox either sets the animator's trigger, leaving the
 * end to a later OnClosed call, or calls OnClosed itself before it returns.
 */
#include "characters/market/BoxResourceBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

void BoxResourceBehavior::CloseBox() {
    Engine::Animator* a = animator.get();
    if (!a || !a->controller() || !a->isActiveAndEnabled()) {
        // Nothing would ever end the closing: the box is closed now.
        OnClosed();
        return;
    }
    a->SetTrigger("Close");
}

void BoxResourceBehavior::OnClosed() {
    // Subscribers run before the storage is cleared, so they can still see its contents.
    OnBoxClosed.Invoke();
    if (StorageBehavior* s = storage.get()) s->Clear();
}

void BoxResourceBehavior::Shrink() {
    // A repeated call replaces the running tween, so two never scale the box at once.
    if (shrinkCase) shrinkCase->Kill();
    shrinkCase = TweenExtensions::DOScale(transform(), SHRINK_SCALE, SHRINK_TIME)->SetEasing(Ease::Type::SineInOut);
}

void BoxResourceBehavior::Clear() {
    if (StorageBehavior* s = storage.get()) s->Clear();
    gameObject().SetActive(false);
    if (shrinkCase) shrinkCase->Kill();
    shrinkCase.reset();
}

void BoxResourceBehavior::Reflect(Engine::TypeBuilder<BoxResourceBehavior>& t) {
    t.Base<ResourceBehavior>().Field("storage", &BoxResourceBehavior::storage).Field("animator", &BoxResourceBehavior::animator);
}

}  // namespace Orvane::Kelporia
