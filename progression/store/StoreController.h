#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "progression/store/BoostType.h"
#include "progression/store/StoreDatabase.h"
#include "progression/store/StoreSave.h"
#include "progression/store/StoreSaveData.h"

namespace Orvane::Kelporia {

// The skin store: the catalogue, what is unlocked and selected (saved under "store"), and the
// selection event. Every change of the state marks the save as required.
class StoreController : public Engine::Behaviour {
public:
    static constexpr const char* SAVE_FILE_NAME = "StoreData.dat";  // the old store file, read once
    static constexpr const char* SAVE_UNIQUE_IDENTIFIER = "store";

    const char* TypeName() const override { return "StoreController"; }

    std::shared_ptr<StoreDatabase> storeDatabase;

    // From the composition root, after the upgrades and before experience.
    void Init();
    void OnDestroy() override;

    static StoreController* Instance() { return instance_.get(); }
    static StoreDatabase* Database();
    static bool IsInitialized() { return isInitialized_; }
    static std::vector<StoreProductType> GetAllProductTypes();

    // The first entry with the id; the first entry of the catalogue (logged) when none has it.
    static StoreProduct* GetProduct(int id);
    static int GetSelectedProductSkinID(StoreProductType productType);
    static void SetSelectedProductSkinID(StoreProductType productType, int id);
    static int SelectedCharacterSkinId() { return GetSelectedProductSkinID(StoreProductType::PlayerSkin); }
    static int SelectedEnvironmentSkinId();
    static StoreProduct* GetSelectedProduct(StoreProductType productType);
    static Kelporia::BoostType CurrentSkinBoost();

    static bool IsProductUnlocked(int id);
    static bool IsProductUnlocked(const StoreProduct& product) { return IsProductUnlocked(product.id); }
    // False for a locked product or the selected one; else selects it and raises OnProductSelected.
    static bool TryToSelectProduct(int id);
    static bool TryToSelectProduct(StoreProduct* product);
    // Unlocks and tries to select.
    static void UnlockProduct(int productId);
    static void UnlockProduct(StoreProduct* product);
    static bool TryToBuyProduct(int productId);
    static bool TryToBuyProduct(StoreProduct* product);
    static void UnlockAllProducts();
    // The selections stay.
    static void LockAllProducts();

    // Uniformly among the entries that are no placeholder and not unlocked; null when none.
    static StoreProduct* GetRandomLockedProduct();
    static StoreProduct* GetRandomLockedProductByType(StoreProductType type);
    static int GetAmountOfLockedProductsByType(StoreProductType type);
    static int GetAmountOfUnlockedProductsByType(StoreProductType type);

    static Engine::Event<StoreProduct&>& OnProductSelected() { return onProductSelected_; }
    static const std::shared_ptr<StoreSave>& Save() { return storeSave_; }
    // The old file's record, when one was read this run.
    static const std::shared_ptr<StoreSaveData>& SavedData() { return savedData_; }

    static void Reflect(Engine::TypeBuilder<StoreController>& t);

private:
    void MigrateOldSave();
    static StoreProduct* RandomOf(const std::vector<StoreProduct*>& candidates);
    static std::vector<StoreProduct*> LockedProducts(const StoreProductType* type);

    static inline Engine::Handle<StoreController> instance_;
    static inline bool isInitialized_ = false;
    static inline std::shared_ptr<StoreSave> storeSave_;
    static inline std::shared_ptr<StoreSaveData> savedData_;
    static inline Engine::Event<StoreProduct&> onProductSelected_;
};

}  // namespace Orvane::Kelporia
