/*
 * Switches a canvas on and off around a label whose alpha is tweened, with at most one fade held
 * in fadeCase. Follow compares the storage with isActive_ and acts only when they differ, so
 * calling it repeatedly doesn't restart a fade.
 */
#include "resources/carried/StorageFullIndicator.h"

#include "engine/scene/TypeBuilder.h"
#include "resources/storage/StorageBehavior.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

void StorageFullIndicator::KillFade() {
    if (fadeCase && fadeCase->isRunning()) fadeCase->Kill();
    fadeCase.reset();
}

void StorageFullIndicator::Follow(const StorageBehavior* storage) {
    if (!storage) return;
    if (storage->IsFull() && !isActive_) Show();
    else if (!storage->IsFull() && isActive_) Hide();
}

void StorageFullIndicator::Show() {
    isActive_ = true;
    if (Engine::Canvas* c = indicatorCanvas.get()) c->SetEnabled(true);
    // A fade-out still running would switch the canvas off when it completes, under the label just
    // shown.
    KillFade();
    Engine::Text* label = text.get();
    if (!label) return;
    label->SetAlpha(0);
    fadeCase = TweenExtensions::DOFade(*label, 1, 0.2f);
}

void StorageFullIndicator::Hide() {
    isActive_ = false;
    KillFade();
    Engine::Text* label = text.get();
    Engine::Handle<Engine::Canvas> canvas = indicatorCanvas;
    if (!label) {
        if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
        return;
    }
    // The callback holds a copy of the canvas handle instead of `this`, so it doesn't depend on
    // the indicator outliving the fade.
    fadeCase = TweenExtensions::DOFade(*label, 0, 0.2f)->OnComplete([canvas] {
        if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
    });
}

void StorageFullIndicator::Reflect(Engine::TypeBuilder<StorageFullIndicator>& t) {
    t.Field("indicatorCanvas", &StorageFullIndicator::indicatorCanvas).Field("text", &StorageFullIndicator::text);
}

}  // namespace Orvane::Kelporia
