#pragma once

#include "platform/reportkit/export/catalogue.h"
#include "platform/reportkit/pages/item.h"

namespace qpx::reportkit::xls {

/// How a cell looks.
struct CellFormat {
    CharacterStyle characters;
    TextAlignment alignment = TextAlignment::Left;
    TextAnchor anchor = TextAnchor::Top;
    Frame frame;
    /// In the spreadsheet's own notation. Empty for the general format.
    std::string numberFormat;
    bool wraps = false;
    /// Keeps a text such as "=1+1" or "007" a text even when someone edits its cell.
    bool quoted = false;

    bool operator==(const CellFormat&) const = default;
};

/// A format picture in the spreadsheet's notation. A date without a picture gets the one that shows all its parts.
std::string numberFormatFor(const Variant& value, std::string_view picture);

/// The cell formats of a workbook, with their fonts, number formats and colours.
class Formats {
public:
    /// The number of the format that an unused cell has.
    static constexpr std::uint16_t plain = 15;

    Formats();

    std::uint16_t numberOf(const CellFormat& format);
    void write(std::string& stream) const;

private:
    Catalogue<CellFormat> formats_;
};

} // namespace qpx::reportkit::xls
