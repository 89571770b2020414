/*
 * Fills one store page with pooled cells and later refreshes them in place. Init takes a cell for
 * each product and passes it the selected and unlocked state. UpdatePage repeats both checks
 * through the product that each cell refers to, so it needs no product list.
 */
#include "progression/store/StorePage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "progression/store/StoreController.h"
#include "progression/store/UIStore.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kGridSettleTime = 0.1f;  // seconds the grid needs to place the cells
}  // namespace

void StorePage::Init(const std::vector<StoreProduct*>& products) {
    std::shared_ptr<Pool> storeItemPool = PoolManager::GetPoolByName(UIStore::STORE_ITEM_POOL_NAME);
    // Drops just the handles; UIStore::InitStoreUI returns the cells themselves to the pool before
    // it builds the pages.
    storeItemsList.clear();
    if (auto* grid = gridLayourGroup.get()) grid->SetEnabled(true);
    if (!storeItemPool) {
        Engine::Debug::LogError("[Store]: The pool {} is missing; the page stays empty", UIStore::STORE_ITEM_POOL_NAME);
        return;
    }
    const int selectedId = StoreController::GetSelectedProductSkinID(UIStore::CurrentProductType());
    for (StoreProduct* product : products) {
        if (!product) continue;
        Engine::GameObject* cell = storeItemPool->GetPooledObject(PooledObjectSettings().SetParrent(&transform()));
        auto* item = cell ? cell->GetComponent<StoreItemUI>() : nullptr;
        if (!item) {
            Engine::Debug::LogError("[Store]: The store cell has no StoreItemUI");
            continue;
        }
        cell->transform().SetLocalScale(Engine::Vector3(1.0f));
        // The order matters: UIStore's random draw matches cells to products by index.
        storeItemsList.emplace_back(item);
        item->Init(product, product->id == selectedId, StoreController::IsProductUnlocked(product->id));
    }
    Engine::Handle<Engine::GridLayoutGroup> grid = gridLayourGroup;
    // Captures the grid's handle, not the page, so a grid destroyed within the delay is simply
    // skipped.
    Tween::DelayedCall(kGridSettleTime, [grid] {
        if (auto* g = grid.get()) g->SetEnabled(false);
    });
}

void StorePage::UpdatePage() {
    const int selectedId = StoreController::GetSelectedProductSkinID(UIStore::CurrentProductType());
    for (const auto& handle : storeItemsList) {
        StoreItemUI* item = handle.get();
        if (!item) continue;
        StoreProduct* product = item->ProductRef();
        // A cell without a product shows as neither selected nor unlocked.
        item->UpdateItem(product && product->id == selectedId, product && StoreController::IsProductUnlocked(product->id));
    }
}

}  // namespace Orvane::Kelporia
