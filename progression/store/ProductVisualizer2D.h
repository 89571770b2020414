/*
 * Shows a skin in the preview as a flat picture with its text. ProductPreviewController calls
 * Visualize through the ProductVisualizer base when its view mode is not View3D. Both widgets are
 * optional: an empty handle is skipped and the other is still filled.
 */
#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/store/ProductVisualizer.h"

namespace Orvane::Kelporia {

// The skin's picture and its description.
class ProductVisualizer2D final : public ProductVisualizer {
public:
    const char* TypeName() const override { return "ProductVisualizer2D"; }

    Engine::Handle<Engine::Image> previewImage;
    Engine::Handle<Engine::Text> productDescription;

    void Visualize(StoreProduct& product) override;

    static void Reflect(Engine::TypeBuilder<ProductVisualizer2D>& t) {
        t.Field("previewImage", &ProductVisualizer2D::previewImage).Field("productDescription", &ProductVisualizer2D::productDescription);
    }
};

}  // namespace Orvane::Kelporia
