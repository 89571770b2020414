#pragma once

namespace Orvane::Kelporia {

struct MultiUpgradeData;

// An upgrade whose every stage is bought with one of several options.
class IMultiChoiceUpgrade {
public:
    virtual ~IMultiChoiceUpgrade() = default;
    virtual void UpgradeStage(int choice) = 0;
    // The option chosen at that stage; -1 for a stage not reached.
    virtual int GetChoice(int upgradeLevel) const = 0;
    // Option `choiceId` of stage `upgradeLevel`; null outside the stages or options.
    virtual MultiUpgradeData* GetMultiUpgradeData(int upgradeLevel, int choiceId) = 0;
};

}  // namespace Orvane::Kelporia
