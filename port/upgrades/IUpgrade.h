#pragma once
#include <string>
#include <vector>

#include "port/upgrades/UpgradeType.h"

namespace Orvane::Kelporia {

struct BaseUpgradeStage;

// What every upgrade offers.
class IUpgrade {
public:
    virtual ~IUpgrade() = default;
    virtual Kelporia::UpgradeType UpgradeType() const = 0;
    virtual const std::string& Title() const = 0;
    // The stages, stage 0 first.
    virtual std::vector<BaseUpgradeStage*> Upgrades() = 0;
    virtual void Initialise() = 0;
    // Buys the next stage.
    virtual void UpgradeStage() = 0;
};

}  // namespace Orvane::Kelporia
