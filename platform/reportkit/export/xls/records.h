#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A workbook is a stream of BIFF8 records: each has a type, a length and little-endian fields.

namespace qpx::reportkit::xls {

enum class RecordType : std::uint16_t {
    End = 0x000A,
    Font = 0x0031,
    Continue = 0x003C,
    WorkbookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    SheetOptions = 0x0081,
    SheetEntry = 0x0085,
    Palette = 0x0092,
    PageSetup = 0x00A1,
    CellFormat = 0x00E0,
    MergedCells = 0x00E5,
    SharedStrings = 0x00FC,
    StringCell = 0x00FD,
    Dimensions = 0x0200,
    BlankCell = 0x0201,
    NumberCell = 0x0203,
    BooleanCell = 0x0205,
    Row = 0x0208,
    SheetWindow = 0x023E,
    Style = 0x0293,
    NumberFormat = 0x041E,
    Begin = 0x0809,
};

/// Appends a record to a stream, field by field: `Record(stream, RecordType::BlankCell).u16(row).u16(column)…`.
class Record {
public:
    static constexpr std::size_t maxSize = 8224;

    Record(std::string& stream, RecordType type);

    Record& u8(std::uint64_t value) { return put(value, 1); }
    Record& u16(std::uint64_t value) { return put(value, 2); }
    Record& u32(std::uint64_t value) { return put(value, 4); }
    Record& number(double value);
    Record& characters(std::u16string_view text);
    /// A string whose length takes one byte, or two.
    Record& shortString(std::u16string_view text) { return u8(text.size()).u8(wide).characters(text); }
    Record& string(std::u16string_view text) { return u16(text.size()).u8(wide).characters(text); }

    /// How many more bytes fit.
    std::size_t room() const;

    /// The flag that says that a string has two bytes to the character.
    static constexpr std::uint8_t wide = 1;

private:
    Record& put(std::uint64_t value, int bytes);

    std::string* stream_;
    std::size_t start_;
};

enum class Substream : std::uint16_t { Globals = 0x05, Sheet = 0x10 };

void beginSubstream(std::string& stream, Substream kind);

std::u16string toUtf16(std::string_view text);

/// How many of the first `room` code units can be taken without cutting a surrogate pair.
std::size_t fittingLength(std::u16string_view text, std::size_t room);

/// The one table of texts that all the sheets share.
class SharedStrings {
public:
    std::uint32_t numberOf(std::u16string text);
    void write(std::string& stream) const;

private:
    std::unordered_map<std::u16string, std::uint32_t> numbers_;
    std::vector<const std::u16string*> texts_;
    std::uint32_t uses_ = 0;
};

} // namespace qpx::reportkit::xls
