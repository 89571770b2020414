/*
 * Checks how a table database finds tables by key and hands them to their targets, and how a
 * single table sizes and guards its cells. The fixture registers two target types, one that parses
 * tables and one that does not, then adds a database whose three entries point to a reader, a
 * plain asset and nothing. Parsing results travel back through the reader's list, which the test
 * loads by asset name.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/modules/FrameworkModulesComponents.h"
#include "framework/modules/TablesDatabase.h"
#include "tests/support/SceneFixture.h"

using namespace Orvane;

namespace {

// A target that keeps the first cell of every table it is given.
class CellReader final : public Engine::DataAsset, public ISpreadsheetParse {
public:
    std::vector<std::string> seen;
    void ParseSpreadsheetData(TableSettings& table) override {
        // Each call adds exactly one entry, an empty string when there is no first cell, so the
        // size of the list counts the parses.
        seen.push_back(table.dataRows.empty() || table.dataRows[0].empty() ? "" : table.dataRows[0][0]);
    }
    static void Reflect(Engine::TypeBuilder<CellReader>&) {}
};
class PlainTarget final : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<PlainTarget>&) {}
};

class TablesTest : public Engine::Testing::SceneTest {
protected:
    TablesTest() {
        auto& r = Engine::ComponentRegistry::Instance();
        RegisterFrameworkModulesComponents(r);
        r.Register<CellReader>("CellReader").Register<PlainTarget>("PlainTarget");
        Engine::Testing::AddFixtureDataAsset(*world, "Reader", R"({"type": "CellReader", "fields": {}})");
        Engine::Testing::AddFixtureDataAsset(*world, "Plain", R"({"type": "PlainTarget", "fields": {}})");
        Engine::Testing::AddFixtureDataAsset(*world, "Tables", R"({"type": "TablesDatabase", "fields": {"tables": [
          {"tableKey": "ships", "rowsAmount": 1, "columnsAmount": 2, "targetObject": "Reader",
           "dataRows": [["hull", "120"]]},
          {"tableKey": "plain", "rowsAmount": 1, "columnsAmount": 1, "targetObject": "Plain", "dataRows": [["x"]]},
          {"tableKey": "ships", "rowsAmount": 0, "columnsAmount": 0, "targetObject": null, "dataRows": []}]}})");
    }
};

TEST_F(TablesTest, AKeyFindsItsFirstTableAndTheTargetReadsIt) {
    auto db = Engine::Assets::Load<TablesDatabase>("Tables");
    ASSERT_TRUE(db);
    TableSettings* ships = db->GetTableSettings("ships");
    ASSERT_TRUE(ships);
    // The key "ships" is held by entries 0 and 2. The lookup returns a pointer into the database's
    // own list, and the earlier entry wins.
    EXPECT_EQ(ships, &db->tables[0]);
    EXPECT_EQ(ships->dataRows, (std::vector<std::vector<std::string>>{{"hull", "120"}}));
    EXPECT_FALSE(db->GetTableSettings("crews"));
    EXPECT_FALSE(db->GetTableSettings(""));

    ships->ParseData();
    auto reader = Engine::Assets::Load<CellReader>("Reader");
    EXPECT_EQ(reader->seen, std::vector<std::string>{"hull"});
    // A target that reads no tables, or none at all, is left alone.
    db->GetTableSettings("plain")->ParseData();
    // Entry 2 can only be reached by index, because entry 0 hides its key.
    db->tables[2].ParseData();
    EXPECT_EQ(reader->seen.size(), 1u);
}

TEST_F(TablesTest, AFreshTableHasEmptyCellsAndRefusesCellsOutsideIt) {
    TableSettings table;
    table.tableKey = "prices";
    table.rowsAmount = 2;
    table.columnsAmount = 3;
    table.dataRows = {{"old"}};
    table.InitTable();
    ASSERT_EQ(table.dataRows.size(), 2u);
    // The old one-cell row must be gone: both rows hold three empty strings.
    for (const auto& row : table.dataRows) EXPECT_EQ(row, std::vector<std::string>(3));

    EXPECT_TRUE(table.SetCellValue(1, 2, "75"));
    EXPECT_EQ(table.dataRows[1][2], "75");
    // With 2 rows and 3 columns, valid cells run from (0, 0) to (1, 2). Each pair breaks one bound
    // by a single step, and each refusal logs one error, which gives the four below.
    for (auto [row, col] : {std::pair{2, 0}, {0, 3}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(table.SetCellValue(row, col, "x"));
    }
    EXPECT_EQ(log.ErrorCount(), 4);
    EXPECT_TRUE(log.Contains("[Tables]: Table \"prices\" has no cell (2, 0)."));

    // A negative count must end as no rows; converted directly to an unsigned size it would ask
    // for a huge table.
    table.rowsAmount = -1;
    table.InitTable();
    EXPECT_TRUE(table.dataRows.empty());
}

}  // namespace
