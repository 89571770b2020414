#pragma once
#include "engine/scene/TemplateRef.h"
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

struct PrefabStage : BaseUpgradeStage {
    Engine::TemplateRef prefab;  // the object built for this stage

    const Engine::TemplateRef& Prefab() const { return prefab; }

    static void Reflect(Engine::TypeBuilder<PrefabStage>& t);
};

// Converters and chef bars: each stage places its own object.
class PrefabUpgrade : public Upgrade<PrefabStage> {
public:
    void Initialise() override;

    static void Reflect(Engine::TypeBuilder<PrefabUpgrade>& t);
};

}  // namespace Orvane::Kelporia
