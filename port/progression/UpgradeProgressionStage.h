#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "port/upgrades/UpgradeType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class UpgradePurchaseZoneBehavior;

// One entry of a level's progression: the upgrade, the stage its zone sells, and how many
// following entries open once this one is reached.
class UpgradeProgressionStage {
public:
    std::string name;  // "{0}:{1} #{2}": index, upgrade type, stage
    Kelporia::UpgradeType upgradeType = Kelporia::UpgradeType::None;  // None: an entry without a zone
    int upgradeLevel = 0;      // the stage index the entry's zone sells
    int nextStepsAmount = 1;   // entries that open once this one is current, >= 0
    bool focusCamera = false;  // fly the camera to the zone before showing it
    bool navigationArrow = false;
    bool isSkippable = false;  // shown when the walk reaches it; never counts as a step
    bool isControlledByTutorial = false;  // a tutorial shows this zone, never the progression

    Kelporia::UpgradeType UpgradeType() const { return upgradeType; }
    int UpgradeLevel() const { return upgradeLevel; }
    int NextStepsAmount() const { return nextStepsAmount; }
    bool FocusCamera() const { return focusCamera; }
    bool NavigationArrow() const { return navigationArrow; }
    bool IsSkippable() const { return isSkippable; }
    bool IsControlledByTutorial() const { return isControlledByTutorial; }
    UpgradePurchaseZoneBehavior* PurchaseZone() const { return purchaseZone.get(); }
    void SetPurchaseZone(UpgradePurchaseZoneBehavior* zone);

    // The label from the entry's index.
    void UpdateName(int index);

    static void Reflect(Engine::TypeBuilder<UpgradeProgressionStage>& t);

private:
    Engine::Handle<UpgradePurchaseZoneBehavior> purchaseZone;  // bound at run time
};

}  // namespace Orvane::Kelporia
