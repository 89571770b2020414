/*
 * Makes the store's classes and enums known to the registry under the names that data files use.
 * Each class is paired with its string name, and each enum value with its own. A changed string
 * here no longer matches data written with the old one, even though the code still compiles.
 */
#include "progression/store/StoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/store/CommingSoonProduct.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreController.h"
#include "progression/store/StoreDatabase.h"
#include "progression/store/ProductPreviewController.h"
#include "progression/store/ProductVisualizer2D.h"
#include "progression/store/ProductVisualizer3D.h"
#include "progression/store/StoreItemUI.h"
#include "progression/store/StorePage.h"
#include "progression/store/StoreTab.h"
#include "progression/store/UIStore.h"

namespace Orvane::Kelporia {

void RegisterStoreComponents(Engine::ComponentRegistry& registry) {
    registry.Register<StoreController>("StoreController")
        .Register<StoreDatabase>("StoreDatabase")
        .Register<PlayerSkinProduct>("PlayerSkinProduct")
        .Register<CommingSoonProduct>("CommingSoonProduct")
        .Register<UIStore>("UIStore")
        .Register<StorePage>("StorePage")
        .Register<StoreItemUI>("StoreItemUI")
        .Register<StoreTab>("StoreTab")
        .Register<ProductPreviewController>("ProductPreviewController")
        .Register<ProductVisualizer2D>("ProductVisualizer2D")
        .Register<ProductVisualizer3D>("ProductVisualizer3D");
    // Read for the viewMode field of ProductPreviewController.
    registry.Enum<StoreViewMode>({{"View2D", StoreViewMode::View2D}, {"View3D", StoreViewMode::View3D}});
    registry.Enum<StoreProductType>({{"PlayerSkin", StoreProductType::PlayerSkin}});
    // The same three pages are listed in kPages in StoreDatabase.cpp; a new page has to be added
    // in both places.
    registry.Enum<StorePageName>({{"Page1", StorePageName::Page1}, {"Page2", StorePageName::Page2}, {"Page3", StorePageName::Page3}});
    // PlayerSkinProduct sets Default in its constructor and CommingSoonProduct sets Dummy.
    registry.Enum<BehaviourType>({{"Default", BehaviourType::Default}, {"Dummy", BehaviourType::Dummy}});
    // The values that the boostType field of a skin can name in data.
    registry.Enum<BoostType>({{"None", BoostType::None},
                              {"SpeedBoost", BoostType::SpeedBoost},
                              {"WorkersSpeed", BoostType::WorkersSpeed},
                              {"IncomeBoost", BoostType::IncomeBoost},
                              {"StackSizeBoost", BoostType::StackSizeBoost}});
}

}  // namespace Orvane::Kelporia
