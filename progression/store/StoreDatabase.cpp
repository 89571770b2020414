/*
 * Answers queries over the catalogue: default ids, entries by page and type, and page counts. Each
 * query scans products afresh and skips null entries, so only the list of types depends on Init.
 * Returned product pointers are borrowed from the catalogue and last only as long as its entries
 * do.
 */
#include "progression/store/StoreDatabase.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

namespace {
// The page queries below walk this list, so a page left out of it is not counted or mapped.
constexpr StorePageName kPages[] = {StorePageName::Page1, StorePageName::Page2, StorePageName::Page3};
constexpr StoreProductType kTypes[] = {StoreProductType::PlayerSkin};
}  // namespace

void StoreDatabase::Init() {
    // Emptied first, so a repeated Init does not keep types that have left the catalogue.
    allTypesList.clear();
    for (const auto& product : products) {
        if (!product) continue;
        product->Init();
        if (std::find(allTypesList.begin(), allTypesList.end(), product->type) == allTypesList.end())
            allTypesList.push_back(product->type);
    }
    Engine::Debug::Log("[Store Database]: Initialized!");
}

std::vector<int> StoreDatabase::GetDefaultSkinsIDs() const {
    std::vector<int> ids;
    for (const auto& product : products)
        if (product && product->isDefault) ids.push_back(product->id);
    // Only logged: the caller gets an empty list and unlocks nothing.
    if (ids.empty())
        Engine::Debug::LogError(
            "[Store Module]: No default skins was found. You probably need to add at least one. Default skins will be "
            "unlocked and selected on the first launch.");
    return ids;
}

std::vector<StoreProduct*> StoreDatabase::GetProductsByPage(StorePageName page, StoreProductType productType) const {
    std::vector<StoreProduct*> out;
    for (const auto& product : products)
        if (product && product->page == page && product->type == productType) out.push_back(product.get());
    return out;
}

std::vector<StoreProduct*> StoreDatabase::GetAllProductsByPage(StorePageName page) const {
    std::vector<StoreProduct*> out;
    for (const auto& product : products)
        if (product && product->page == page) out.push_back(product.get());
    return out;
}

std::map<StorePageName, std::vector<StoreProduct*>> StoreDatabase::GetProductsByPageDictionary(StoreProductType productType) const {
    std::map<StorePageName, std::vector<StoreProduct*>> out;
    // A page without matching entries still gets its key, with an empty list.
    for (StorePageName page : kPages) out[page] = GetProductsByPage(page, productType);
    return out;
}

// With skins on Page1 and Page3 only, PlayerSkin maps to 2: the count of filled pages, not the
// number of the last one. A type without entries maps to 0.
std::map<StoreProductType, int> StoreDatabase::GetPagesAmountPerProducts() const {
    std::map<StoreProductType, int> out;
    for (StoreProductType type : kTypes) {
        int pages = 0;
        for (StorePageName page : kPages)
            if (!GetProductsByPage(page, type).empty()) ++pages;
        out[type] = pages;
    }
    return out;
}

void StoreDatabase::Reflect(Engine::TypeBuilder<StoreDatabase>& t) {
    t.Field("products", &StoreDatabase::products)
        .Field("characterSkinPrice", &StoreDatabase::characterSkinPrice)
        .Field("environmentSkinPrice", &StoreDatabase::environmentSkinPrice)
        .Field("coinsForAdsAmount", &StoreDatabase::coinsForAdsAmount);
}

}  // namespace Orvane::Kelporia
