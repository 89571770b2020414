/*
 * Holds keyed tables of text cells and passes them to the data assets that read them. A table is
 * found by key, sized with InitTable, filled with SetCellValue and then delivered by ParseData.
 */
#include "framework/modules/TablesDatabase.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {

void TableSettings::Reflect(Engine::TypeBuilder<TableSettings>& t) {
    t.Field("tableKey", &TableSettings::tableKey)
        .Field("rowsAmount", &TableSettings::rowsAmount)
        .Field("columnsAmount", &TableSettings::columnsAmount)
        .Field("targetObject", &TableSettings::targetObject)
        .Field("dataRows", &TableSettings::dataRows);
}

void TablesDatabase::Reflect(Engine::TypeBuilder<TablesDatabase>& t) { t.Field("tables", &TablesDatabase::tables); }

void TableSettings::InitTable() {
    // Discards earlier cells. Negative amounts become 0 first, since casting -1 to size_t would
    // ask for a huge table.
    dataRows.assign(static_cast<size_t>(std::max(rowsAmount, 0)),
                    std::vector<std::string>(static_cast<size_t>(std::max(columnsAmount, 0))));
}

bool TableSettings::SetCellValue(int row, int col, const std::string& value) {
    // Checks the cells actually present, not rowsAmount and columnsAmount, so changed amounts
    // count only after InitTable. With 3 rows, row 3 is refused.
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= dataRows.size() ||
        static_cast<size_t>(col) >= dataRows[static_cast<size_t>(row)].size()) {
        Engine::Debug::LogError("[Tables]: Table \"" + tableKey + "\" has no cell (" + std::to_string(row) + ", " +
                                std::to_string(col) + ").");
        return false;
    }
    dataRows[static_cast<size_t>(row)][static_cast<size_t>(col)] = value;
    return true;
}

void TableSettings::ParseData() {
    // The cast gives null for an unset target or one that does not implement the interface, and
    // nothing happens then.
    if (auto* target = dynamic_cast<ISpreadsheetParse*>(targetObject.get())) target->ParseSpreadsheetData(*this);
}

TableSettings* TablesDatabase::GetTableSettings(const std::string& tableKey) {
    auto it = std::find_if(tables.begin(), tables.end(), [&](const TableSettings& t) { return t.tableKey == tableKey; });
    // Points into the vector, so adding or removing tables can invalidate it.
    return it == tables.end() ? nullptr : &*it;
}

}  // namespace Orvane
