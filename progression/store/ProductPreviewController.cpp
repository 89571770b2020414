/*
 * Drives the store's preview: it picks a 2D or 3D visualizer, passes it each selected product, and
 * opens or closes the preview root with a scale animation. Selections arrive through the
 * StoreController event while the component is enabled, and Init draws the current ones. Products
 * reach a visualizer only through generalVisualizer, so nothing is drawn before Init. One shared
 * tween, hideCase, stands for a hide in progress, and both ShowPreview and HidePreview cancel it
 * first.
 */
#include "progression/store/ProductPreviewController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "progression/store/StoreController.h"

namespace Orvane::Kelporia {

namespace {
void SetShown(Engine::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}
}  // namespace

void ProductPreviewController::Awake() { transform().SetParent(nullptr, true); }

void ProductPreviewController::OnEnable() {
    // The check keeps one subscription at a time; a second one would draw each selection twice.
    if (!selection) selection = StoreController::OnProductSelected().Add(this, &ProductPreviewController::VisualizeProduct);
}

void ProductPreviewController::OnDisable() {
    StoreController::OnProductSelected().Remove(selection);
    // Cleared so that the next OnEnable sees no connection and subscribes again.
    selection = {};
}

// Needs an initialised store: the list of product types is filled by StoreDatabase::Init, and
// without it the loop below draws nothing.
void ProductPreviewController::Init() {
    const bool view3D = viewMode == StoreViewMode::View3D;
    SetShown(productVisualizer2D.get(), !view3D);
    SetShown(productVisualizer3D.get(), view3D);
    // Set before the loop, because VisualizeProduct does nothing while this handle is empty.
    if (view3D)
        generalVisualizer = productVisualizer3D.get();
    else
        generalVisualizer = productVisualizer2D.get();
    for (StoreProductType type : StoreController::GetAllProductTypes())
        if (StoreProduct* product = StoreController::GetSelectedProduct(type)) VisualizeProduct(*product);
}

void ProductPreviewController::VisualizeProduct(StoreProduct& product) {
    if (ProductVisualizer* visualizer = generalVisualizer.get()) visualizer->Visualize(product);
}

void ProductPreviewController::ShowPreview() {
    // A hide still running would go on shrinking the root and switch it off after it was shown.
    if (hideCase) hideCase->Kill();
    hideCase.reset();
    // The preview's own canvas sits over the store window: it fits the screen as the main one does.
    if (auto* own = GetComponent<Engine::CanvasScaler>())
        if (const Engine::CanvasScaler* main = UIController::CanvasScaler()) own->SetMatchWidthOrHeight(main->matchWidthOrHeight());
    Engine::GameObject* root = previewHolderTransform.get();
    if (!root) return;
    root->SetActive(true);
    // A finished hide leaves the root at scale 0 and a cancelled one somewhere between, so full
    // size is restored here.
    root->transform().SetLocalScale(Engine::Vector3(1.0f));
}

// The animated hide has two stages that share hideDuration, 36% and 64%. With 0.5 seconds the root
// swells to 1.05 in 0.18 s, then shrinks to 0 in 0.32 s and is switched off.
void ProductPreviewController::HidePreview(bool immediately) {
    if (hideCase) hideCase->Kill();
    hideCase.reset();
    Engine::GameObject* root = previewHolderTransform.get();
    if (!root) return;
    if (immediately) {
        root->SetActive(false);
        return;
    }
    // The callbacks run later, when the root or this controller may be gone, so they hold handles
    // and check them instead of keeping raw pointers.
    Engine::Handle<Engine::GameObject> handle(root);
    Engine::Handle<ProductPreviewController> self(this);
    const float shrinkTime = 0.64f * hideDuration;
    hideCase = TweenExtensions::DOScale(root->transform(), 1.05f, 0.36f * hideDuration)
                   ->SetEasing(Ease::Type::SineOut)
                   ->OnComplete([self, handle, shrinkTime] {
                       Engine::GameObject* go = handle.get();
                       ProductPreviewController* preview = self.get();
                       if (!go || !preview) return;
                       // The second stage takes the place of the first in hideCase, so a cancel
                       // reaches whichever stage is running.
                       preview->hideCase = TweenExtensions::DOScale(go->transform(), 0.0f, shrinkTime)
                                      ->SetEasing(Ease::Type::SineIn)
                                      ->OnComplete([handle] {
                                          if (Engine::GameObject* g = handle.get()) g->SetActive(false);
                                      });
                   });
}

void ProductPreviewController::Reflect(Engine::TypeBuilder<ProductPreviewController>& t) {
    t.Field("hideDuration", &ProductPreviewController::hideDuration)
        .Field("viewMode", &ProductPreviewController::viewMode)
        .Field("previewHolderTransform", &ProductPreviewController::previewHolderTransform)
        .Field("productVisualizer3D", &ProductPreviewController::productVisualizer3D)
        .Field("productVisualizer2D", &ProductPreviewController::productVisualizer2D);
}

}  // namespace Orvane::Kelporia
