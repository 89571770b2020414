#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/TweenCase.h"
#include "progression/store/ProductVisualizer2D.h"
#include "progression/store/ProductVisualizer3D.h"
#include "progression/store/StoreViewMode.h"

namespace Orvane::Kelporia {

class StoreProduct;

// The store's preview of the selected skin. It lives at the scene's root and follows every
// selection while it is enabled.
class ProductPreviewController : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ProductPreviewController"; }

    float hideDuration = 0.5f;  // seconds
    StoreViewMode viewMode = StoreViewMode::View2D;
    Engine::Handle<Engine::GameObject> previewHolderTransform;
    Engine::Handle<ProductVisualizer3D> productVisualizer3D;
    Engine::Handle<ProductVisualizer2D> productVisualizer2D;

    ProductVisualizer* GeneralVisualizer() const { return generalVisualizer.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Picks the visualizer of the view mode and shows the selected product of every type.
    void Init();
    void VisualizeProduct(StoreProduct& product);
    void ShowPreview();
    void HidePreview(bool immediately);

    static void Reflect(Engine::TypeBuilder<ProductPreviewController>& t);

private:
    Engine::Handle<ProductVisualizer> generalVisualizer;
    Engine::Connection selection{};
    std::shared_ptr<TweenCase> hideCase;
};

}  // namespace Orvane::Kelporia
