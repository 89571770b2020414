#pragma once
#include "engine/scene/TemplateRef.h"
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

struct ContainerStage : BaseUpgradeStage {
    Engine::TemplateRef containerPrefab;
    float deliveringTime{4};  // seconds a delivery takes

    const Engine::TemplateRef& ContainerPrefab() const { return containerPrefab; }
    float DeliveringTime() const { return deliveringTime; }

    static void Reflect(Engine::TypeBuilder<ContainerStage>& t);
};

// The containers of the containers pier.
class ContainerUpgrade : public Upgrade<ContainerStage> {
public:
    void Initialise() override;

    static void Reflect(Engine::TypeBuilder<ContainerUpgrade>& t);
};

}  // namespace Orvane::Kelporia
