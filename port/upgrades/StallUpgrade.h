#pragma once
#include "engine/scene/TemplateRef.h"
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

struct StallUpgradeStage : BaseUpgradeStage {
    Engine::TemplateRef stallPrefab;  // the stall built for this stage

    const Engine::TemplateRef& StallPrefab() const { return stallPrefab; }

    static void Reflect(Engine::TypeBuilder<StallUpgradeStage>& t);
};

// A market stall: each stage places its own stall.
class StallUpgrade : public Upgrade<StallUpgradeStage> {
public:
    void Initialise() override;

    static void Reflect(Engine::TypeBuilder<StallUpgrade>& t);
};

}  // namespace Orvane::Kelporia
