#include "progression/store/StoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/store/CommingSoonProduct.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreController.h"
#include "progression/store/StoreDatabase.h"

namespace Orvane::Kelporia {

void RegisterStoreComponents(Engine::ComponentRegistry& registry) {
    registry.Register<StoreController>("StoreController")
        .Register<StoreDatabase>("StoreDatabase")
        .Register<PlayerSkinProduct>("PlayerSkinProduct")
        .Register<CommingSoonProduct>("CommingSoonProduct");
    registry.Enum<StoreProductType>({{"PlayerSkin", StoreProductType::PlayerSkin}});
    registry.Enum<StorePageName>({{"Page1", StorePageName::Page1}, {"Page2", StorePageName::Page2}, {"Page3", StorePageName::Page3}});
    registry.Enum<BehaviourType>({{"Default", BehaviourType::Default}, {"Dummy", BehaviourType::Dummy}});
    registry.Enum<BoostType>({{"None", BoostType::None},
                              {"SpeedBoost", BoostType::SpeedBoost},
                              {"WorkersSpeed", BoostType::WorkersSpeed},
                              {"IncomeBoost", BoostType::IncomeBoost},
                              {"StackSizeBoost", BoostType::StackSizeBoost}});
}

}  // namespace Orvane::Kelporia
