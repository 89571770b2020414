/*
 * Keeps track of which store products are unlocked and selected, and tells listeners when the
 * selection changes. The static methods work on two things set by Init: the live controller, which
 * leads to the catalogue, and the save record. Before Init, lookups give null, 0 or empty results
 * and changes are ignored. Unlocking and buying write to the record first and then go through
 * TryToSelectProduct, the one place that raises the event.
 */
#include "progression/store/StoreController.h"

#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/persistence/AtomicFile.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/NrbfError.h"
#include "engine/persistence/NrbfReader.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/save/SaveController.h"
#include "progression/store/PlayerSkinProduct.h"

namespace Orvane::Kelporia {

void StoreController::Init() {
    // Set first, because the default unlocks below find their products through Database(), which
    // goes through this handle.
    instance_ = this;
    if (!storeDatabase) {
        Engine::Debug::LogError("[Store Controller] Please assign StoreDatabase");
        storeDatabase = std::make_shared<StoreDatabase>();
    }
    storeDatabase->Init();
    isInitialized_ = true;

    // A record that cannot be had (logged by the save system) still lets the store work.
    storeSave_ = SaveController::GetSaveObject<StoreSave>(SAVE_UNIQUE_IDENTIFIER);
    if (!storeSave_) storeSave_ = std::make_shared<StoreSave>();
    savedData_.reset();

    // An empty list is taken as a first launch. Each unlock also tries to select, so with default
    // skins 2 and 5 both are unlocked and 5 ends up selected. After LockAllProducts the list is
    // empty too, and the next Init brings the defaults back.
    if (storeSave_->unlockedProductsIds.empty()) {
        Engine::Debug::Log("[Store Module] Default skins initialization.");
        for (int id : storeDatabase->GetDefaultSkinsIDs()) UnlockProduct(id);
    }
    // Comes last because it writes into storeSave_, which must exist by now.
    MigrateOldSave();
}

// The old file is outside input: it is read with the strict reader as exactly its record
// class, and deleted only once its ids are in a save that has been written. A file that
// cannot be read stays where it is.
void StoreController::MigrateOldSave() {
    const std::filesystem::path path = Engine::DataFolder::File(SAVE_FILE_NAME);
    std::error_code ec;
    // The usual case: there is no old file and nothing to do. The error code overload reports a
    // failure without throwing.
    if (!std::filesystem::exists(path, ec)) return;

    std::string error;
    std::shared_ptr<StoreSaveData> data;
    const Engine::NrbfLimits limits;
    if (auto bytes = Engine::AtomicFile::Read(path, limits.maxStreamBytes, &error)) {
        try {
            data = Engine::NrbfReader(Engine::NrbfRegistry::Instance(), limits).Read<StoreSaveData>(*bytes);
        } catch (const Engine::NrbfError& e) {
            error = e.what();
        }
    }
    // Covers both a failed read and a failed parse; error holds the text of whichever happened.
    if (!data) {
        Engine::Debug::LogError("[Store Module]: The old store file {} cannot be read and is kept: {}", path.string(), error);
        return;
    }
    savedData_ = data;
    storeSave_->MigrateFromOldSave(*data);
    Engine::Debug::Log("[Store Module] Store save migration completed!");
    SaveController::MarkAsSaveIsRequired();
    // The write is forced now because deleting the old file depends on its result. On failure the
    // file stays, and the next Init migrates it again.
    if (!SaveController::ForceSave()) {
        Engine::Debug::LogWarning("[Store Module]: The old store file is kept until the save is written");
        return;
    }
    std::filesystem::remove(path, ec);
    if (ec) Engine::Debug::LogWarning("[Store Module]: The old store file could not be deleted: {}", ec.message());
}

void StoreController::OnDestroy() {
    // Only the current controller clears the handle, so a late destroy of an old one does not
    // unset its successor.
    if (instance_.get() == this) instance_.reset();
}

StoreDatabase* StoreController::Database() {
    StoreController* c = instance_.get();
    return c ? c->storeDatabase.get() : nullptr;
}

std::vector<StoreProductType> StoreController::GetAllProductTypes() {
    StoreDatabase* db = Database();
    return db ? db->AllTypesList() : std::vector<StoreProductType>{};
}

// With ids 1, 4 and 7, asking for 9 logs an error and gives product 1, so the result's id can
// differ from the one asked for. Null comes back only without a database or with no entries in it.
StoreProduct* StoreController::GetProduct(int id) {
    StoreDatabase* db = Database();
    if (!db) return nullptr;
    StoreProduct* first = nullptr;
    for (const auto& product : db->products) {
        if (!product) continue;
        if (product->id == id) return product.get();
        if (!first) first = product.get();
    }
    Engine::Debug::LogError("Product with id: " + std::to_string(id) + " is not found.");
    return first;
}

// Any type other than PlayerSkin reads the environment slot.
int StoreController::GetSelectedProductSkinID(StoreProductType productType) {
    if (!storeSave_) return 0;
    return productType == StoreProductType::PlayerSkin ? storeSave_->selectedCharacterSkinId : storeSave_->selectedEnvironmentSkinId;
}

void StoreController::SetSelectedProductSkinID(StoreProductType productType, int id) {
    if (!storeSave_) return;
    (productType == StoreProductType::PlayerSkin ? storeSave_->selectedCharacterSkinId : storeSave_->selectedEnvironmentSkinId) = id;
}

int StoreController::SelectedEnvironmentSkinId() { return storeSave_ ? storeSave_->selectedEnvironmentSkinId : 0; }

StoreProduct* StoreController::GetSelectedProduct(StoreProductType productType) {
    return GetProduct(GetSelectedProductSkinID(productType));
}

// None when the selected product is missing or is not a skin.
Kelporia::BoostType StoreController::CurrentSkinBoost() {
    auto* skin = dynamic_cast<PlayerSkinProduct*>(GetSelectedProduct(StoreProductType::PlayerSkin));
    return skin ? skin->boostType : Kelporia::BoostType::None;
}

bool StoreController::IsProductUnlocked(int id) { return storeSave_ && storeSave_->IsProductUnlocked(id); }

bool StoreController::TryToSelectProduct(int id) { return TryToSelectProduct(GetProduct(id)); }

// The new id is stored before the event is raised, so a listener that asks for the selected
// product already gets the new one.
bool StoreController::TryToSelectProduct(StoreProduct* product) {
    if (!product || !product->IsUnlocked()) return false;
    if (GetSelectedProductSkinID(product->type) == product->id) return false;
    SetSelectedProductSkinID(product->type, product->id);
    // A selection is progress like any other: without this it is lost unless focus is lost.
    SaveController::MarkAsSaveIsRequired();
    onProductSelected_.Invoke(*product);
    return true;
}

void StoreController::UnlockProduct(int productId) {
    if (!storeSave_) return;
    // Must come before the selection, which refuses a locked product.
    storeSave_->UnlockProduct(productId);
    TryToSelectProduct(productId);
    // Needed even after the selection attempt, which returns early without marking the save when
    // the product is already selected.
    SaveController::MarkAsSaveIsRequired();
}

void StoreController::UnlockProduct(StoreProduct* product) {
    if (product) UnlockProduct(product->id);
}

bool StoreController::TryToBuyProduct(int productId) { return TryToBuyProduct(GetProduct(productId)); }

// CanBeUnlocked decides, and no price is compared here. The result is true once the product is
// unlocked, even if it was already selected and no event was raised.
bool StoreController::TryToBuyProduct(StoreProduct* product) {
    if (!product || !storeSave_ || !product->CanBeUnlocked()) return false;
    product->Unlock();
    storeSave_->UnlockProduct(product->id);
    TryToSelectProduct(product);
    SaveController::MarkAsSaveIsRequired();
    return true;
}

// Writes to the record directly, so the selection stays and no event is raised. Placeholder
// entries are included.
void StoreController::UnlockAllProducts() {
    StoreDatabase* db = Database();
    if (!db || !storeSave_) return;
    for (const auto& product : db->products)
        if (product) storeSave_->UnlockProduct(product->id);
    SaveController::MarkAsSaveIsRequired();
}

void StoreController::LockAllProducts() {
    if (!storeSave_) return;
    storeSave_->ClearUnlockedProductsData();
    SaveController::MarkAsSaveIsRequired();
}

// A null type means products of all types. The pointers in the result belong to the catalogue and
// come in its order.
std::vector<StoreProduct*> StoreController::LockedProducts(const StoreProductType* type) {
    std::vector<StoreProduct*> out;
    if (StoreDatabase* db = Database())
        for (const auto& product : db->products)
            if (product && !product->IsDummy() && !product->IsUnlocked() && (!type || product->type == *type))
                out.push_back(product.get());
    return out;
}

StoreProduct* StoreController::RandomOf(const std::vector<StoreProduct*>& candidates) {
    if (candidates.empty()) return nullptr;
    // Relies on an exclusive upper bound: with 3 candidates the index must be 0, 1 or 2.
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

StoreProduct* StoreController::GetRandomLockedProduct() { return RandomOf(LockedProducts(nullptr)); }

StoreProduct* StoreController::GetRandomLockedProductByType(StoreProductType type) { return RandomOf(LockedProducts(&type)); }

int StoreController::GetAmountOfLockedProductsByType(StoreProductType type) {
    return static_cast<int>(LockedProducts(&type).size());
}

// Placeholders are left out here as in LockedProducts, so the locked and unlocked counts of a type
// add up to its real entries.
int StoreController::GetAmountOfUnlockedProductsByType(StoreProductType type) {
    int count = 0;
    if (StoreDatabase* db = Database())
        for (const auto& product : db->products)
            if (product && !product->IsDummy() && product->type == type && product->IsUnlocked()) ++count;
    return count;
}

void StoreController::Reflect(Engine::TypeBuilder<StoreController>& t) {
    t.Field("storeDatabase", &StoreController::storeDatabase);
}

}  // namespace Orvane::Kelporia
