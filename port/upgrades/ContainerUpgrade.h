#pragma once
#include "engine/scene/TemplateRef.h"
#include "framework/modules/ISpreadsheetParse.h"
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

struct ContainerStage : BaseUpgradeStage {
    Engine::TemplateRef containerPrefab;
    float deliveringTime{4};  // seconds a delivery takes

    const Engine::TemplateRef& ContainerPrefab() const { return containerPrefab; }
    float DeliveringTime() const { return deliveringTime; }
    // Kept for the editor's tools: the delivering time is data and stays as it is.
    void SetDeliveringTimeEditor(float) {}

    static void Reflect(Engine::TypeBuilder<ContainerStage>& t);
};

// The containers of the containers pier.
class ContainerUpgrade : public Upgrade<ContainerStage>, public ISpreadsheetParse {
public:
    void Initialise() override;
    // Its stages are not read from tables: a table aimed at it changes nothing.
    void ParseSpreadsheetData(TableSettings&) override {}

    static void Reflect(Engine::TypeBuilder<ContainerUpgrade>& t);
};

}  // namespace Orvane::Kelporia
