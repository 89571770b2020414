/*
 * Marks the product as a regular player skin, answers whether it is unlocked and names its data
 * fields. The unlocked state is not held in the asset but looked up by id in the store's save.
 */
#include "progression/store/PlayerSkinProduct.h"

#include "engine/scene/TypeBuilder.h"
#include "progression/store/StoreController.h"

namespace Orvane::Kelporia {

PlayerSkinProduct::PlayerSkinProduct() {
    type = StoreProductType::PlayerSkin;
    behaviourType = BehaviourType::Default;
}

// Gives false for every skin until StoreController::Init has set up the save record.
bool PlayerSkinProduct::IsUnlocked() const { return StoreController::IsProductUnlocked(id); }

void PlayerSkinProduct::Reflect(Engine::TypeBuilder<PlayerSkinProduct>& t) {
    t.Base<StoreProduct>()
        .Field("unlockedIcon", &PlayerSkinProduct::unlockedIcon)
        .Field("lockedIcon", &PlayerSkinProduct::lockedIcon)
        .Field("boostType", &PlayerSkinProduct::boostType)
        .Field("boostValue", &PlayerSkinProduct::boostValue)
        .Field("description", &PlayerSkinProduct::description)
        .Field("model", &PlayerSkinProduct::model);
}

}  // namespace Orvane::Kelporia
