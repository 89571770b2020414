/*
 * Keeps a static list of weak handles to lock badges and runs each badge from registration to the
 * moment its object is told it is unlocked. Init puts a badge on the list, lookups by item read
 * it, and unlocking takes the badge off first and animates it afterwards. The delayed steps hold
 * handles rather than raw pointers, so a badge destroyed halfway simply ends the chain. Lookups
 * drop dead handles before reading, which lets them dereference entries without a check.
 */
#include "progression/experience/LockedByXPIndicator.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"

namespace Orvane::Kelporia {

using namespace Orvane::TweenExtensions;

void LockedByXPIndicator::Prune() {
    std::erase_if(activeIndicators, [](const Engine::Handle<LockedByXPIndicator>& h) { return !h; });
}

std::vector<LockedByXPIndicator*> LockedByXPIndicator::ActiveIndicators() {
    Prune();
    std::vector<LockedByXPIndicator*> out;
    for (const auto& h : activeIndicators) out.push_back(h.get());
    return out;
}

// Destruction waits for the end of the frame, so a handle still resolves on a doomed badge. The
// walk goes up to the root because destroying a parent takes the badge with it.
bool LockedByXPIndicator::IsGoing() const {
    for (const Engine::Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().IsDestroyPending()) return true;
    return false;
}

LockedByXPIndicator* LockedByXPIndicator::GetIndicator(LockedByXPItem type) {
    Prune();
    for (const auto& h : activeIndicators)
        if (h->itemType == type && !h->IsGoing()) return h.get();
    return nullptr;
}

std::vector<LockedByXPIndicator*> LockedByXPIndicator::GetIndicators(LockedByXPItem type) {
    Prune();
    std::vector<LockedByXPIndicator*> out;
    for (const auto& h : activeIndicators)
        if (h->itemType == type && !h->IsGoing()) out.push_back(h.get());
    return out;
}

bool LockedByXPIndicator::UnlockObjects(LockedByXPItem type) {
    const std::vector<LockedByXPIndicator*> badges = GetIndicators(type);
    // UnlockObject erases from activeIndicators, so the loop runs over a separate copy. Handles
    // are used so that a badge that dies during the loop is skipped.
    std::vector<Engine::Handle<LockedByXPIndicator>> held(badges.begin(), badges.end());
    for (const auto& badge : held)
        if (badge) badge->UnlockObject();
    return !held.empty();
}

void LockedByXPIndicator::Init(IXPLockable* lockedObject, LockedByXPItem item) {
    lockedXPObject = lockedObject;
    lockedXPComponent = dynamic_cast<Engine::Component*>(lockedObject);
    // Remembered now because an empty handle later could mean either a destroyed component or an
    // object that never was one.
    lockedIsComponent = lockedXPComponent.get() != nullptr;
    itemType = item;
    if (levelNumberText) levelNumberText->SetText(std::to_string(ExperienceController::GetRequredLevel(item)));
    Prune();
    // A second Init only rebinds the badge; a duplicate entry would make UnlockObjects unlock it
    // twice.
    const bool listed = std::any_of(activeIndicators.begin(), activeIndicators.end(),
                                    [this](const Engine::Handle<LockedByXPIndicator>& h) { return h.get() == this; });
    if (!listed) activeIndicators.emplace_back(this);
}

void LockedByXPIndicator::Show() {
    gameObject().SetActive(true);
    if (Engine::Image* bg = backgroundImage.get()) {
        // The start values are set before the tweens, so the background shrinks from 1.8 to 1
        // while it fades in.
        bg->SetAlpha(0.0f);
        bg->transform().SetLocalScale(Engine::Vector3{SHOW_START_SCALE});
        DOFade(*bg, 1.0f, SHOW_DURATION)->SetEasing(Ease::Type::SineIn);
        DOScale(bg->transform(), 1.0f, SHOW_DURATION)->SetEasing(Ease::Type::SineIn);
    }
    if (Engine::CanvasGroup* content = contentCanvasGroup.get()) {
        content->SetAlpha(0.0f);
        DOFade(*content, 1.0f, SHOW_DURATION)->SetEasing(Ease::Type::CubicIn);
    }
}

void LockedByXPIndicator::FocusCamera(SimpleCallback callback) {
    TutorialCamera::Focus(transform().position(), focusTime, {}, std::move(callback), {}, true);
}

void LockedByXPIndicator::UnlockObject() {
    // Leaving the list before the delay means that a second UnlockObjects for the item no longer
    // finds this badge and cannot start another dissolve.
    std::erase_if(activeIndicators, [this](const Engine::Handle<LockedByXPIndicator>& h) { return !h || h.get() == this; });
    Engine::Handle<LockedByXPIndicator> self(this);
    Tween::DelayedCall(UNLOCK_DELAY, [self] {
        if (LockedByXPIndicator* badge = self.get()) badge->Dissolve();
    });
}

void LockedByXPIndicator::Dissolve() {
    if (Engine::Image* bg = backgroundImage.get()) {
        DOFade(*bg, 0.0f, UNLOCK_DURATION)->SetEasing(Ease::Type::SineIn);
        DOScale(bg->transform(), UNLOCK_END_SCALE, UNLOCK_DURATION)->SetEasing(Ease::Type::SineIn);
    }
    Engine::Handle<LockedByXPIndicator> self(this);
    // Runs when the dissolve ends, about 0.3 + 0.6 = 0.9 seconds after UnlockObject. An object
    // that is not a component is held only by raw pointer, so it must still exist then.
    auto tell = [self] {
        LockedByXPIndicator* badge = self.get();
        if (!badge || !badge->lockedXPObject) return;
        // An object that was a component and is gone is not told.
        if (badge->lockedIsComponent && !badge->lockedXPComponent) return;
        badge->lockedXPObject->OnObjectUnlocked(badge->itemType);
    };
    // Without a content group there is no fade to hang the callback on, so a timer of the same
    // length keeps the notification.
    if (Engine::CanvasGroup* content = contentCanvasGroup.get())
        DOFade(*content, 0.0f, UNLOCK_DURATION)->SetEasing(Ease::Type::CubicIn)->OnComplete(tell);
    else
        Tween::DelayedCall(UNLOCK_DURATION, tell);
}

void LockedByXPIndicator::TestButton() {
    for (LockedByXPIndicator* badge : ActiveIndicators()) Engine::Debug::Log(LockedByXPItemName(badge->itemType));
}

void LockedByXPIndicator::OnDestroy() {
    std::erase_if(activeIndicators, [this](const Engine::Handle<LockedByXPIndicator>& h) { return !h || h.get() == this; });
}

void LockedByXPIndicator::Reflect(Engine::TypeBuilder<LockedByXPIndicator>& t) {
    t.Field("levelNumberText", &LockedByXPIndicator::levelNumberText)
        .Field("backgroundImage", &LockedByXPIndicator::backgroundImage)
        .Field("contentCanvasGroup", &LockedByXPIndicator::contentCanvasGroup)
        .Field("focusTime", &LockedByXPIndicator::focusTime);
}

}  // namespace Orvane::Kelporia
