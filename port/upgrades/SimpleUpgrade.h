#pragma once
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

struct SimpleUpgradeStage : BaseUpgradeStage {
    // Price and experience only.
    static void Reflect(Engine::TypeBuilder<SimpleUpgradeStage>& t);
};

// An upgrade of price and experience only.
class SimpleUpgrade : public Upgrade<SimpleUpgradeStage> {
public:
    void Initialise() override;

    static void Reflect(Engine::TypeBuilder<SimpleUpgrade>& t);
};

}  // namespace Orvane::Kelporia
