#pragma once
#include <vector>

#include "characters/workers/WorkerType.h"
#include "engine/core/Math.h"
#include "framework/modules/ISpreadsheetParse.h"
#include "port/upgrades/Upgrade.h"
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

struct PierWorkersCase : BaseUpgradeStage {
    std::vector<WorkerType> workers;  // the crew at this stage
    ResourceType requiredProduct{ResourceType::None};
    Engine::Vector3 upgradeTextOffset{0.0f};  // where the upgrade's floating text shows, from the worker

    const std::vector<WorkerType>& Workers() const { return workers; }
    ResourceType RequiredProduct() const { return requiredProduct; }
    const Engine::Vector3& UpgradeTextOffset() const { return upgradeTextOffset; }

    static void Reflect(Engine::TypeBuilder<PierWorkersCase>& t);
};

// The crew of a pier, the market place or the food place.
class PierWorkersUpdate : public Upgrade<PierWorkersCase>, public ISpreadsheetParse {
public:
    // Its stages are not read from tables: a table aimed at it changes nothing.
    void ParseSpreadsheetData(TableSettings&) override {}

    void Initialise() override;

    static void Reflect(Engine::TypeBuilder<PierWorkersUpdate>& t);
};

}  // namespace Orvane::Kelporia
