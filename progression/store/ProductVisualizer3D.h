/*
 * Shows a skin in the preview as a character model. ProductPreviewController calls Visualize
 * through the ProductVisualizer base when the view mode is View3D. The holder is bound from data,
 * and without it Visualize does nothing.
 */
#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/store/ProductVisualizer.h"

namespace Orvane::Kelporia {

// The skin's character model, standing under the hat holder.
class ProductVisualizer3D final : public ProductVisualizer {
public:
    const char* TypeName() const override { return "ProductVisualizer3D"; }

    Engine::Handle<Engine::Transform> hatHolder;

    Engine::Transform* HatHolder() const { return hatHolder.get(); }

    void Visualize(StoreProduct& product) override;

    static void Reflect(Engine::TypeBuilder<ProductVisualizer3D>& t) { t.Field("hatHolder", &ProductVisualizer3D::hatHolder); }
};

}  // namespace Orvane::Kelporia
