#pragma once
#include <string>
#include <vector>

#include "framework/modules/ISpreadsheetParse.h"
#include "port/upgrades/MultiChoiceUpgrade.h"
#include "port/upgrades/ShipPartData.h"
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

// A ship stage: the catch of the pier and the options offered while buying the next stage.
struct ShipStage : BaseUpgradeStage {
    ResourceType basicResource = ResourceType::None;  // the catch once this stage's choice is installed
    std::string rvEventName;  // rewarded-video placement name of the stage's cards
    bool isAutomatic = false;
    std::vector<ShipPartData> choiceData;

    ResourceType BasicResource() const { return basicResource; }
    const std::string& RvEventName() const { return rvEventName; }
    bool IsAutomatic() const { return isAutomatic; }
    const std::vector<ShipPartData>& ChoiceData() const { return choiceData; }

    static void Reflect(Engine::TypeBuilder<ShipStage>& t);
};

// A pier's boat. Stage i's choice picks one of stage i's options; choice i is recorded as
// entry i of the record, so an entry always refers to the options of its own stage.
class ShipUpgrade : public MultiChoiceUpgrade<ShipStage>, public ISpreadsheetParse {
public:
    // Its stages are not read from tables: a table aimed at it changes nothing.
    void ParseSpreadsheetData(TableSettings&) override {}

    bool hasInitialBody = false;  // a new save owns option 0 of stage 0 without payment

    bool HasInitialBody() const { return hasInitialBody; }

    // The initial hull: with hasInitialBody and a record at level 0, level 1 with choice 0.
    void Initialise() override;
    MultiUpgradeData* GetMultiUpgradeData(int upgradeLevel, int choiceId) override;
    // The stage before the current one (the current one at stage 0).
    ShipStage* GetPrevUpgradeStage();

    static void Reflect(Engine::TypeBuilder<ShipUpgrade>& t);
};

}  // namespace Orvane::Kelporia
