#pragma once
#include "port/zones/UpgradePurchaseZoneBehavior.h"

namespace Orvane::Kelporia {

class IMultiChoiceUpgrade;

// The purchase zone of a multi-choice upgrade (a pier's boat): paying the price opens the
// ship-part choice, and the stage is raised with the part taken there. Until the choice is
// made the save keeps the purchase as paid.
class MultiUpgradePurchaseZoneBehavior : public UpgradePurchaseZoneBehavior {
public:
    const char* TypeName() const override { return "MultiUpgradePurchaseZoneBehavior"; }

    void Initialise(Kelporia::UpgradeType upgradeType) override;
    // The completion once the part choice is made: the stage rises with that choice.
    void OnMadeChoice(int choice);
    void ResetSave();
    void OnHideAnimEnded() override;

    IMultiChoiceUpgrade* MultiChoiceUpgrade() const { return multiChoiceUpgrade; }

    // Raised when the chosen part has been installed.
    Engine::Event<> OnShipPartInstalled;

    static void Reflect(Engine::TypeBuilder<MultiUpgradePurchaseZoneBehavior>& t) {
        t.Base<UpgradePurchaseZoneBehavior>();
    }

protected:
    void OnPointBought() override;

private:
    IMultiChoiceUpgrade* multiChoiceUpgrade = nullptr;  // the same upgrade, seen through its choices
};

}  // namespace Orvane::Kelporia
