#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "framework/modules/ISpreadsheetParse.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

// One named table of text cells that fills its target data asset.
struct TableSettings {
    std::string tableKey;
    int rowsAmount = 0;
    int columnsAmount = 0;
    std::shared_ptr<Engine::DataAsset> targetObject;
    std::vector<std::vector<std::string>> dataRows;

    // `rowsAmount` rows of `columnsAmount` empty cells.
    void InitTable();
    // False (and logged) for a cell outside the table.
    bool SetCellValue(int row, int col, const std::string& value);
    // Hands the table to the target when it reads tables.
    void ParseData();

    static void Reflect(Engine::TypeBuilder<TableSettings>& t);
};

class TablesDatabase final : public Engine::DataAsset {
public:
    std::vector<TableSettings> tables;

    // The first table with this key, or null.
    TableSettings* GetTableSettings(const std::string& tableKey);

    static void Reflect(Engine::TypeBuilder<TablesDatabase>& t);
};

}  // namespace Orvane
