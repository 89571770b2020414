#pragma once

namespace Orvane {
struct TableSettings;
}

// A data asset that takes its values from a table.
class ISpreadsheetParse {
public:
    virtual ~ISpreadsheetParse() = default;
    virtual void ParseSpreadsheetData(Orvane::TableSettings& table) = 0;
};
