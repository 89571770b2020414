#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "framework/init/IInitialized.h"
#include "progression/store/StoreProduct.h"

namespace Orvane::Kelporia {

// The store's catalogue. The entries of each type fill the pages from Page1 on.
class StoreDatabase : public Engine::DataAsset, public IInitialized {
public:
    std::vector<std::shared_ptr<StoreProduct>> products;  // catalogue order
    int characterSkinPrice = 0;    // the price on the store's random-unlock button
    int environmentSkinPrice = 0;  // kept in the data; not used
    int coinsForAdsAmount = 0;     // store coins granted per rewarded video

    // Initialises every entry and lists the product types in order of first appearance.
    void Init() override;

    const std::vector<std::shared_ptr<StoreProduct>>& Products() const { return products; }
    int CoinsForAdsAmount() const { return coinsForAdsAmount; }
    int GetProductPrice() const { return characterSkinPrice; }
    const std::vector<StoreProductType>& AllTypesList() const { return allTypesList; }

    // The ids of the default entries in catalogue order (an error is logged when none is).
    std::vector<int> GetDefaultSkinsIDs() const;
    std::vector<StoreProduct*> GetProductsByPage(StorePageName page, StoreProductType productType) const;
    std::vector<StoreProduct*> GetAllProductsByPage(StorePageName page) const;
    // Every page, in order, with its entries of that type.
    std::map<StorePageName, std::vector<StoreProduct*>> GetProductsByPageDictionary(StoreProductType productType) const;
    // For every product type, how many pages hold an entry of it.
    std::map<StoreProductType, int> GetPagesAmountPerProducts() const;

    static void Reflect(Engine::TypeBuilder<StoreDatabase>& t);

private:
    std::vector<StoreProductType> allTypesList;
};

}  // namespace Orvane::Kelporia
