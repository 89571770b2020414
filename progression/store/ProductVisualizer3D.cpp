/*
 * Puts the selected skin's model under the holder in place of what stood there. Products that are
 * not skins leave the current model as it is.
 */
#include "progression/store/ProductVisualizer3D.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "progression/store/PlayerSkinProduct.h"

namespace Orvane::Kelporia {

void ProductVisualizer3D::Visualize(StoreProduct& product) {
    if (product.Type() != StoreProductType::PlayerSkin) return;
    auto* skin = dynamic_cast<PlayerSkinProduct*>(&product);
    Engine::Transform* holder = hatHolder.get();
    // The type value alone does not prove the class, so the cast is checked too.
    if (!skin || !holder) return;
    // The children are gathered first, so the removal loop does not walk the child list while it
    // changes. Everything under the holder goes, not just earlier models.
    std::vector<Engine::GameObject*> old;
    for (int i = 0; i < holder->childCount(); ++i) old.push_back(&holder->GetChild(i)->gameObject());
    for (Engine::GameObject* go : old) {
        // Gone from sight at once; destruction itself waits for the end of the frame.
        go->SetActive(false);
        holder->gameObject().world().Destroy(go);
    }
    // A skin without a model leaves the holder empty, since the old one is already removed.
    if (skin->Model().empty()) return;
    if (Engine::GameObject* model = Engine::Instantiate(skin->Model(), holder)) {
        model->transform().SetLocalPosition(Engine::Vector3(0.0f));
        model->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
        model->transform().SetLocalScale(Engine::Vector3(1.0f));
    }
}

}  // namespace Orvane::Kelporia
