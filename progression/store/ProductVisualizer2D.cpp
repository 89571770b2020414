#include "progression/store/ProductVisualizer2D.h"

#include "progression/store/PlayerSkinProduct.h"

namespace Orvane::Kelporia {

void ProductVisualizer2D::Visualize(StoreProduct& product) {
    auto* skin = dynamic_cast<PlayerSkinProduct*>(&product);
    if (!skin) return;  // only skins have a picture and a description
    if (Engine::Image* image = previewImage.get()) image->SetSprite(skin->UnlockedIcon());
    if (Engine::Text* text = productDescription.get()) text->SetText(skin->Description());
}

}  // namespace Orvane::Kelporia
