/*
 * Links the upgrades of the database to their save records and keeps a static lookup by type.
 * Initialise copies the database's list, gets a record for an upgrade from BindRecord, initialises
 * the upgrade and enters it in the map; lookups by type and the dock operations then go through
 * that map. The list shares ownership of the upgrades while the map holds bare pointers, so the
 * two are cleared together.
 */
#include "port/upgrades/UpgradesController.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/save/LegacyStringHash.h"
#include "framework/save/SaveController.h"
#include "port/upgrades/IMultiChoiceUpgrade.h"
#include "port/upgrades/MultiChoiceUpgradeSavableObject.h"
#include "progression/ui/UpgradesFloatingText.h"

namespace Orvane::Kelporia {

std::string UpgradesController::SaveKey(Kelporia::UpgradeType type) {
    // The key carries the hash of the type's name, so renaming a type would cut it off from its
    // saved progress. BindRecord hashes this whole key once more to get the number that records
    // are stored under.
    return SAVE_UNIQUE_IDENTIFIER + std::to_string(LegacyStringHash::Compute(std::string_view(UpgradeTypeName(type))));
}

std::shared_ptr<UpgradeSavableObject> UpgradesController::BindRecord(const BaseUpgrade& upgrade, bool multiChoice) {
    const int hash = LegacyStringHash::Compute(std::string_view(SaveKey(upgrade.upgradeType)));
    GlobalSave* root = SaveController::globalSave();
    if (!root) return SaveController::GetSaveObject<UpgradeSavableObject>(hash);  // logs; null

    // The list is searched directly because the stored record may be of the other class. The first
    // entry with the hash decides: every path past the check above returns.
    for (const auto& entry : root->saveObjectsList) {
        if (!entry || entry->hash != hash) continue;
        const std::shared_ptr<ISaveObject>& stored = entry->saveObject;
        // The plain case needs an exact typeid test, since a multi-choice record also is an
        // UpgradeSavableObject and a dynamic cast would let it through.
        if (multiChoice) {
            if (auto typed = std::dynamic_pointer_cast<MultiChoiceUpgradeSavableObject>(stored)) return typed;
        } else if (stored && typeid(*stored) == typeid(UpgradeSavableObject)) {
            return std::static_pointer_cast<UpgradeSavableObject>(stored);
        }
        // The upgrade changed between plain and multi-choice since the save (or the record is
        // damaged): a record of the right class takes over the stage index.
        const auto old = std::dynamic_pointer_cast<UpgradeSavableObject>(stored);
        // A multi-choice record at stage 3 becomes a plain one at stage 3, and the reverse; a null
        // or unrelated record gives stage 0.
        const int level = old ? old->upgradeLevel : 0;
        std::shared_ptr<UpgradeSavableObject> record;
        if (multiChoice) {
            auto multi = std::make_shared<MultiChoiceUpgradeSavableObject>();
            multi->SetLevelAndChoices(level);
            record = multi;
        } else {
            record = std::make_shared<UpgradeSavableObject>(level);
        }
        Engine::Debug::LogWarning("[Perks]: Saved record of upgrade {} was of another class; replaced, keeping stage {}",
                                  UpgradeTypeName(upgrade.upgradeType), level);
        // The replacement goes into the existing entry, because a second entry with the same hash
        // would never be reached by the search above.
        entry->UpdateSaveObject(record);
        return record;
    }
    if (multiChoice) return SaveController::GetSaveObject<MultiChoiceUpgradeSavableObject>(hash);
    return SaveController::GetSaveObject<UpgradeSavableObject>(hash);
}

void UpgradesController::Initialise() {
    // Emptied before the checks, so a missing database leaves no upgrades from an earlier call
    // behind.
    activeUpgrades_.clear();
    activeUpgradesLink_.clear();
    UpgradesFloatingText::SetSettings(floatingTextSettings);
    if (!upgradesDatabase) {
        Engine::Debug::LogError("[Perks]: Upgrades database is not assigned!");
        return;
    }
    activeUpgrades_ = upgradesDatabase->upgrades;
    for (const auto& upgrade : activeUpgrades_) {
        if (!upgrade) {
            Engine::Debug::LogError("[Perks]: The upgrades database '{}' has an empty entry", upgradesDatabase->name());
            continue;
        }
        auto known = activeUpgradesLink_.find(upgrade->upgradeType);
        if (known != activeUpgradesLink_.end()) {
            // A repeated type shares the first entry's record and stays out of the registry.
            upgrade->SetSave(known->second->Save());
            continue;
        }
        // The record is set before Initialise, since an upgrade may read its level there, as
        // ShipUpgrade does for its initial hull.
        upgrade->SetSave(BindRecord(*upgrade, dynamic_cast<IMultiChoiceUpgrade*>(upgrade.get()) != nullptr));
        upgrade->Initialise();
        activeUpgradesLink_.emplace(upgrade->upgradeType, upgrade.get());
    }
}

BaseUpgrade* UpgradesController::GetUpgradeByType(Kelporia::UpgradeType type) {
    auto it = activeUpgradesLink_.find(type);
    if (it != activeUpgradesLink_.end()) return it->second;
    Engine::Debug::LogError("[Perks]: Upgrade with type {} isn't registered!", UpgradeTypeName(type));
    return nullptr;
}

std::vector<BaseUpgrade*> UpgradesController::GetPlayerUpgrades() {
    std::vector<BaseUpgrade*> out;
    // Walks the list, not the map, to keep the database's order. The list still holds null and
    // repeated entries, hence the null test; a repeated type appears once per entry.
    for (const auto& u : activeUpgrades_)
        if (u && (u->upgradeType == Kelporia::UpgradeType::PlayerMoveSpeed || u->upgradeType == Kelporia::UpgradeType::PlayerCapacity))
            out.push_back(u.get());
    return out;
}

void UpgradesController::UpgradeToMax(BaseUpgrade& upgrade) {
    if (upgrade.UpgradesCount() > 0) upgrade.SetLevelQuietly(upgrade.UpgradesCount() - 1);
}

void UpgradesController::UpgradeOnce(BaseUpgrade& upgrade) {
    const int last = upgrade.UpgradesCount() - 1;
    // The clamp also brings back a level out of range: with 4 stages, level 3 stays 3, level 9
    // becomes 3 and level -5 becomes 0.
    if (last >= 0) upgrade.SetLevelQuietly(std::clamp(upgrade.UpgradeLevel() + 1, 0, last));
}

void UpgradesController::MaxOut(std::initializer_list<Kelporia::UpgradeType> types) {
    // A type that isn't registered is logged by the lookup and skipped; the others still go to
    // their last stage.
    for (Kelporia::UpgradeType type : types)
        if (BaseUpgrade* u = GetUpgradeByType(type)) UpgradeToMax(*u);
}

void UpgradesController::MaxOutFirstDockDev() {
    using T = Kelporia::UpgradeType;
    MaxOut({T::FoodPlace_L1_D3_N1, T::FoodPlaceWorkers_L1_D3_N1, T::MarketStall_L1_D2_N1, T::MarketConverter_L1_D2_N1,
            T::MarketWorkers_L1_D2_N1, T::Boat_L1_D1_N1, T::PierContainer_L1_D1_N1, T::PierContainer_L1_D1_N2,
            T::PierWorkers_L1_D1_N1});
}

void UpgradesController::MaxOutSecondDockDev() {
    using T = Kelporia::UpgradeType;
    MaxOut({T::MarketStall_L1_D2_N2, T::Boat_L1_D2_N1, T::PierWorkers_L1_D2_N1});
}

void UpgradesController::MaxOutThirdDockDev() {
    using T = Kelporia::UpgradeType;
    MaxOut({T::FoodPlace_L1_D3_N1, T::FoodPlaceWorkers_L1_D3_N1, T::Boat_L1_D3_N1, T::PierWorkers_L1_D3_N1});
}

void UpgradesController::MaxOutEntireSeaport() {
    MaxOutFirstDockDev();
    MaxOutSecondDockDev();
    MaxOutThirdDockDev();
}

void UpgradesController::Reset() {
    activeUpgrades_.clear();
    activeUpgradesLink_.clear();
}

void UpgradesController::Reflect(Engine::TypeBuilder<UpgradesController>& t) {
    t.Field("upgradesDatabase", &UpgradesController::upgradesDatabase)
        .Field("floatingTextSettings", &UpgradesController::floatingTextSettings);
}

}  // namespace Orvane::Kelporia
