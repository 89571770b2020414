/*
 * Runs the chest that a camera of its own films for the treasure window. Awake registers the one
 * instance the static calls work through, so without it OpenChest returns false and HideChest does
 * nothing.
 */
#include "progression/offers/TreasurePreview.h"

#include "engine/core/GameObject.h"

namespace Orvane::Kelporia {

void TreasurePreview::Awake() {
    instance = this;
    transform().SetParent(nullptr, true);
    Put(false);
}

void TreasurePreview::OnDestroy() {
    // A newer preview may hold the slot by now, so only the registered one clears it.
    if (instance.get() == this) instance.reset();
}

void TreasurePreview::Put(bool shown) {
    if (Engine::GameObject* chest = previewChest.get()) chest->SetActive(shown);
    if (Engine::Camera* camera = cameraRef.get()) camera->SetEnabled(shown);
    // Hiding also shrinks the model to zero, so the next opening starts from nothing.
    if (!shown)
        if (Engine::GameObject* model = previewModel.get()) model->transform().SetLocalScale(Engine::Vector3(0.0f));
}

bool TreasurePreview::OpenChest() {
    TreasurePreview* preview = instance.get();
    if (!preview) return false;
    preview->Put(true);
    Engine::Animator* animator = preview->chestAnimator.get();
    // False tells the window that no clip will report the opening.
    if (!animator) return false;
    animator->SetTrigger(ANIMATION_OPEN_TRIGGER_HASH());
    return true;
}

void TreasurePreview::HideChest() {
    if (TreasurePreview* preview = instance.get()) preview->Put(false);
}

void TreasurePreview::Reflect(Engine::TypeBuilder<TreasurePreview>& t) {
    t.Field("previewChest", &TreasurePreview::previewChest)
        .Field("chestAnimator", &TreasurePreview::chestAnimator)
        .Field("cameraRef", &TreasurePreview::cameraRef)
        .Field("previewModel", &TreasurePreview::previewModel);
}

}  // namespace Orvane::Kelporia
