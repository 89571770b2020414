#pragma once
#include "engine/scene/TemplateRef.h"
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

struct FishingRodStage : BaseUpgradeStage {
    Engine::TemplateRef rodTemplate;  // the rod the player holds while fishing
    Engine::TemplateRef visualsTemplate;  // the rod shown on the stand
    float fishCatchingDuration{0};  // seconds a fish must stay in the float to be hooked

    const Engine::TemplateRef& RodTemplate() const { return rodTemplate; }
    const Engine::TemplateRef& VisualsTemplate() const { return visualsTemplate; }
    float FishCatchingDuration() const { return fishCatchingDuration; }

    static void Reflect(Engine::TypeBuilder<FishingRodStage>& t);
};

// The fishing rod (FishingRod_L1).
class FishingRodUpgrade : public Upgrade<FishingRodStage> {
public:
    void Initialise() override;

    static void Reflect(Engine::TypeBuilder<FishingRodUpgrade>& t);
};

}  // namespace Orvane::Kelporia
