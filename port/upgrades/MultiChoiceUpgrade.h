#pragma once
#include <memory>

#include "port/upgrades/IMultiChoiceUpgrade.h"
#include "port/upgrades/MultiChoiceUpgradeSavableObject.h"
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

// An upgrade whose every stage is bought with one of the stage's options; the record keeps
// the option taken at each reached stage.
template <class T>
class MultiChoiceUpgrade : public Upgrade<T>, public IMultiChoiceUpgrade {
public:
    using Upgrade<T>::UpgradeStage;

    // The bound record seen with its choices; null when the bound record is a plain one.
    const std::shared_ptr<MultiChoiceUpgradeSavableObject>& MultiSave() const { return multiSave; }

    void SetSave(std::shared_ptr<UpgradeSavableObject> record) override {
        Upgrade<T>::SetSave(record);
        multiSave = std::dynamic_pointer_cast<MultiChoiceUpgradeSavableObject>(this->save);
    }

    // Buys the next stage with that option. No experience here: the part choice grants it.
    void UpgradeStage(int choice) override {
        const int next = this->UpgradeLevel() + 1;
        if (!this->Stage(next)) return;
        this->SetUpgradeLevel(next);
        if (multiSave) multiSave->AddChoice(choice);
        this->InvokeOnUpgraded();
    }
    void UpgradeStage() override { UpgradeStage(0); }

    int GetChoice(int upgradeLevel) const override { return multiSave ? multiSave->GetChoice(upgradeLevel) : -1; }

    void ResetUpgrade() override {
        if (multiSave) multiSave->Reset();
        Upgrade<T>::ResetUpgrade();
    }

    // Option 0 for every stage that is added this way.
    void SetLevelQuietly(int level) override {
        if (multiSave)
            multiSave->SetLevelAndChoices(level);
        else
            this->SetUpgradeLevel(level);
    }

protected:
    std::shared_ptr<MultiChoiceUpgradeSavableObject> multiSave;
};

}  // namespace Orvane::Kelporia
