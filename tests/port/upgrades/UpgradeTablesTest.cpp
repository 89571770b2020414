// The ship, container and crew upgrades read tables (a table may name them as its target) but
// take nothing from one: their stages are data of their own assets.
#include <gtest/gtest.h>

#include "framework/modules/TablesDatabase.h"
#include "port/upgrades/ContainerUpgrade.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/ShipUpgrade.h"
#include "tests/port/upgrades/UpgradesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

TEST_F(UpgradesTest, ATableAimedAtAShipContainerOrCrewUpgradeLeavesItsStagesAsTheyAre) {
    AddAsset("Ship", kShipAsset);
    AddAsset("Container", R"({"type": "ContainerUpgrade", "fields": {"upgradeType": "PierContainer_L1_D1_N1",
        "upgrades": [{"price": 0, "deliveringTime": 4}, {"price": 80, "deliveringTime": 3}]}})");
    AddAsset("Crew", R"({"type": "PierWorkersUpdate", "fields": {"upgradeType": "PierWorkers_L1_D1_N1",
        "upgrades": [{"price": 0}, {"price": 50}]}})");
    auto ship = Load<ShipUpgrade>("Ship");
    auto container = Load<ContainerUpgrade>("Container");
    auto crew = Load<PierWorkersUpdate>("Crew");
    ASSERT_TRUE(ship && container && crew);

    for (const std::shared_ptr<BaseUpgrade>& target : std::vector<std::shared_ptr<BaseUpgrade>>{ship, container, crew}) {
        SCOPED_TRACE(target->name());
        ASSERT_NE(dynamic_cast<ISpreadsheetParse*>(target.get()), nullptr) << "the table reaches it";
        TableSettings table;
        table.tableKey = "prices";
        table.rowsAmount = 2;
        table.columnsAmount = 2;
        table.InitTable();
        ASSERT_TRUE(table.SetCellValue(1, 1, "999"));
        table.targetObject = target;
        const int stages = target->UpgradesCount();
        const int price = target->Upgrades()[1]->price;
        table.ParseData();
        EXPECT_EQ(target->UpgradesCount(), stages);
        EXPECT_EQ(target->Upgrades()[1]->price, price);
    }

    // The developer aids keep the data too.
    container->upgrades[1].SetDeliveringTimeEditor(10);
    EXPECT_EQ(container->upgrades[1].DeliveringTime(), 3);
    container->IncreasePrice();
    EXPECT_EQ(container->upgrades[1].price, 80);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
