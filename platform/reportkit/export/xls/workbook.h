#pragma once

#include "platform/reportkit/export/xls/formats.h"
#include "platform/reportkit/export/xls/records.h"

#include <map>

namespace qpx::reportkit::xls {

/// A place on a grid without bounds. The workbook takes as many sheets as it needs to hold that grid.
struct CellPlace {
    std::size_t row = 0;
    std::size_t column = 0;
};

/// Nothing, a number, a Boolean or a text. There is no way to write a formula.
using CellValue = std::variant<std::monostate, double, bool, std::u16string>;

/// An Excel 97 file that is being built. Cells are added row by row, from left to right.
class Workbook {
public:
    static constexpr std::size_t maxTextLength = 32767;

    /// Makes the column at least this wide.
    void widen(std::size_t column, Twips width);
    void setHeight(std::size_t row, Twips height) { rowHeights_[row] = height; }
    /// The cell reaches over `span` columns.
    void add(CellPlace place, CellValue value, const CellFormat& format, std::size_t span = 1);

    std::string finish(bool landscape) const;

private:
    struct Merge {
        CellPlace first;
        std::size_t span;
    };
    struct Sheet {
        std::string cells;
        std::vector<Merge> merges;
        /// Beyond the last cell.
        CellPlace end;
    };
    /// Where a sheet begins on the grid: its row, then its column.
    using Origin = std::pair<std::size_t, std::size_t>;

    void writeSheet(std::string& stream, Origin origin, const Sheet& sheet, bool landscape) const;
    void writeSizes(std::string& stream, Origin origin, const Sheet& sheet) const;

    std::map<Origin, Sheet> sheets_{{Origin(), Sheet()}};
    std::vector<Twips> columnWidths_;
    std::map<std::size_t, Twips> rowHeights_;
    Formats formats_;
    SharedStrings strings_;
};

} // namespace qpx::reportkit::xls
