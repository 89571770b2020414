#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "port/upgrades/BaseUpgrade.h"
#include "port/upgrades/UpgradesDatabase.h"
#include "progression/ui/UpgradesFloatingTextSettings.h"

namespace Orvane::Kelporia {

// The registry of upgrades: binds every upgrade of the database to its save record and finds
// upgrades by type. Its state is static and filled once per run by Initialise.
class UpgradesController : public Engine::Behaviour {
public:
    static constexpr const char* SAVE_UNIQUE_IDENTIFIER = "upgrades:";

    const char* TypeName() const override { return "UpgradesController"; }
    std::string UniqueSaveName() const { return SAVE_UNIQUE_IDENTIFIER; }

    std::shared_ptr<UpgradesDatabase> upgradesDatabase;
    std::shared_ptr<UpgradesFloatingTextSettings> floatingTextSettings;  // handed to UpgradesFloatingText

    // After the save system and before every user of the registry.
    void Initialise();

    // "upgrades:" and the decimal hash of the type's name: the key of the type's record.
    static std::string SaveKey(Kelporia::UpgradeType type);

    static const std::vector<std::shared_ptr<BaseUpgrade>>& ActiveUpgrades() { return activeUpgrades_; }
    // Null, with an error logged, for a type that is not registered.
    static BaseUpgrade* GetUpgradeByType(Kelporia::UpgradeType type);
    // The registered upgrade as a T; null when not registered (logged) or of another class.
    template <class T>
    static T* GetUpgrade(Kelporia::UpgradeType type) {
        return dynamic_cast<T*>(GetUpgradeByType(type));
    }
    // The player's own upgrades, in registry order.
    static std::vector<BaseUpgrade*> GetPlayerUpgrades();

    // Developer operations that nothing in the game calls: they write the record without
    // raising OnUpgraded.
    static void UpgradeToMax(BaseUpgrade& upgrade);
    static void UpgradeOnce(BaseUpgrade& upgrade);
    static void MaxOutFirstDockDev();
    static void MaxOutSecondDockDev();
    static void MaxOutThirdDockDev();
    static void MaxOutEntireSeaport();

    // Forgets the registry, as a new process would start.
    static void Reset();

    static void Reflect(Engine::TypeBuilder<UpgradesController>& t);

private:
    static std::shared_ptr<UpgradeSavableObject> BindRecord(const BaseUpgrade& upgrade, bool multiChoice);
    static void MaxOut(std::initializer_list<Kelporia::UpgradeType> types);

    static inline std::vector<std::shared_ptr<BaseUpgrade>> activeUpgrades_;
    static inline std::unordered_map<Kelporia::UpgradeType, BaseUpgrade*> activeUpgradesLink_;
};

}  // namespace Orvane::Kelporia
