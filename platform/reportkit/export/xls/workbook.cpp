/*
 * Builds an Excel 97 workbook in memory and wraps it in a compound file. Cells go straight into
 * the byte string of their sheet as they are added, while column widths, row heights, formats and
 * shared texts are gathered beside them. Those are written out in finish(), because they must come
 * before the cells in the stream and are not settled until the last cell is in. Places are given
 * on one unbounded grid, which is cut into sheets of 65536 rows by 256 columns. Numbers inside a
 * sheet count from that sheet's own corner.
 */
#include "platform/reportkit/export/xls/workbook.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

namespace qpx::reportkit::xls {
namespace {

constexpr std::size_t rowsPerSheet = 65536;
constexpr std::size_t columnsPerSheet = 256;
// A merge takes 8 bytes, so a full record has 2 + 1024 * 8 = 8194 bytes and stays below
// Record::maxSize.
constexpr std::size_t mergesPerRecord = 1024;
/// Columns are measured in 256ths of the width of a digit in the standard font.
constexpr Twips digitWidth = 105;
// In the file's units this is 255 * 256 = 65280, which still fits the two bytes of a width.
constexpr Twips widestColumn = 255 * digitWidth;
constexpr Twips tallestRow = 8180;

// Drops the reference when the scope ends. Locals go in reverse order, so a child is released
// before its container, and that before the memory below it.
template <typename T>
auto owned(T* object)
{
    return std::unique_ptr<T, decltype(&g_object_unref)>(object, g_object_unref);
}

/// What comes before the sheets. `offsets` says where in the stream each of them begins.
std::string globals(const std::string& formats, const std::vector<std::size_t>& offsets, const std::string& strings)
{
    constexpr int utf16 = 1200, windowWidth = 18000, windowHeight = 11000, scrollBarsAndTabs = 0x38, tabsShare = 600;

    std::string stream;
    beginSubstream(stream, Substream::Globals);
    Record(stream, RecordType::CodePage).u16(utf16);
    Record window(stream, RecordType::WorkbookWindow);
    window.u32(0).u16(windowWidth).u16(windowHeight).u16(scrollBarsAndTabs).u32(0).u16(1).u16(tabsShare);
    stream += formats;
    // An offset takes four bytes whatever its value, so the length of the result depends on how
    // many sheets there are and not on where they begin. finish() relies on that.
    for (int number = 1; const std::size_t offset : offsets)
        Record(stream, RecordType::SheetEntry)
            .u32(offset)
            .u16(0)
            .shortString(toUtf16("Sheet" + std::to_string(number++)));
    stream += strings;
    Record(stream, RecordType::End);
    return stream;
}

/// The compound file whose one stream is the workbook.
std::string inContainer(const std::string& stream)
{
    const auto memory = owned(gsf_output_memory_new());
    const auto container = owned(gsf_outfile_msole_new(memory.get()));
    const auto child = owned(gsf_outfile_new_child(container.get(), "Workbook", FALSE));
    // The child must be closed before the container, whose own close completes the file in memory.
    // The bytes are copied into the result before the memory is released.
    if (!gsf_output_write(child.get(), stream.size(), reinterpret_cast<const guint8*>(stream.data())) ||
        !gsf_output_close(child.get()) || !gsf_output_close(GSF_OUTPUT(container.get())))
        throw Error(ErrorCode::OutOfMemory);
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            static_cast<std::size_t>(gsf_output_size(memory.get()))};
}

} // namespace

void Workbook::widen(std::size_t column, Twips width)
{
    // The vector must reach the column before its old width can serve as the lower bound. A width
    // therefore never shrinks: 3000 and then 2000 leaves 3000, while 30000 is cut to 26775.
    columnWidths_.resize(std::max(columnWidths_.size(), column + 1));
    columnWidths_[column] = std::clamp(width, columnWidths_[column], widestColumn);
}

void Workbook::add(CellPlace place, CellValue value, const CellFormat& format, std::size_t span)
{
    // Row 70000 becomes row 4464 of the sheet that begins at row 65536. That sheet comes into
    // being with its first cell.
    const std::size_t row = place.row % rowsPerSheet;
    const std::size_t column = place.column % columnsPerSheet;
    Sheet& sheet = sheets_[{place.row - row, place.column - column}];
    const std::uint16_t formatNumber = formats_.numberOf(format);
    // Row, column and format open each kind of cell record; the caller appends the value to the
    // record that is returned.
    const auto cell = [&](RecordType type, std::size_t offset = 0) {
        return Record(sheet.cells, type).u16(row).u16(column + offset).u16(formatNumber);
    };

    if (const auto* number = std::get_if<double>(&value))
        cell(RecordType::NumberCell).number(*number);
    else if (const auto* boolean = std::get_if<bool>(&value))
        cell(RecordType::BooleanCell).u16(*boolean);
    else if (auto* text = std::get_if<std::u16string>(&value))
        cell(RecordType::StringCell).u32(strings_.numberOf(std::move(*text)));
    else
        cell(RecordType::BlankCell);

    // A span ends at the edge of its sheet: four columns from column 254 become two.
    span = std::min(span, columnsPerSheet - column);
    // The covered columns get blank cells of the same format, so that a frame or background runs
    // across the whole merged area.
    for (std::size_t offset = 1; offset < span; ++offset)
        cell(RecordType::BlankCell, offset);
    if (span > 1)
        sheet.merges.push_back({{row, column}, span});
    // The row is simply overwritten, which is right only because cells arrive row by row. The
    // column needs the maximum, since rows differ in length.
    sheet.end = {row + 1, std::max(sheet.end.column, column + span)};
}

std::string Workbook::finish(bool landscape) const
{
    std::string formats;
    std::string strings;
    formats_.write(formats);
    strings_.write(strings);

    std::string sheets;
    std::vector<std::size_t> offsets;
    // The map is sorted by origin, so the sheets follow each other by row and then by column, in
    // the order in which globals() names them. There is at least one, even if no cell was added.
    for (const auto& [origin, sheet] : sheets_) {
        offsets.push_back(sheets.size());
        writeSheet(sheets, origin, sheet, landscape);
    }

    // The globals say where each sheet begins, which depends on their own length.
    const std::size_t globalsSize = globals(formats, offsets, strings).size();
    // Until here the offsets count from the start of the first sheet. The second call of globals()
    // gives the same length as the first, so the sum holds.
    for (std::size_t& offset : offsets)
        offset += globalsSize;
    return inContainer(globals(formats, offsets, strings) + sheets);
}

void Workbook::writeSheet(std::string& stream, Origin origin, const Sheet& sheet, bool landscape) const
{
    beginSubstream(stream, Substream::Sheet);

    // A sheet prints one page wide, as its report did.
    constexpr int usualOptions = 0x04C1, fitToPages = 0x0100, pagesAcross = 1, pagesDown = 0;
    Record(stream, RecordType::SheetOptions).u16(usualOptions | fitToPages);
    constexpr int letter = 1, fullSize = 100, upright = 0x02, dotsPerInch = 600;
    constexpr double headerMargin = 0.5;
    Record setup(stream, RecordType::PageSetup);
    setup.u16(letter).u16(fullSize).u16(1).u16(pagesAcross).u16(pagesDown).u16(landscape ? 0 : upright);
    setup.u16(dotsPerInch).u16(dotsPerInch).number(headerMargin).number(headerMargin).u16(1);

    // Column widths, dimensions and row heights have to stand ahead of the cells.
    writeSizes(stream, origin, sheet);
    stream += sheet.cells;

    constexpr int ordinaryView = 0x00B6, selected = 0x0600, gridColor = 64;
    Record(stream, RecordType::SheetWindow)
        .u16(ordinaryView | (origin == Origin() ? selected : 0))
        .u32(0)
        .u32(gridColor)
        .u32(0)
        .u32(0);

    // 1500 merges make one record of 1024 and one of 476; without merges there is no record at
    // all.
    for (std::span merges = sheet.merges; !merges.empty();) {
        const std::size_t count = std::min(merges.size(), mergesPerRecord);
        Record record(stream, RecordType::MergedCells);
        record.u16(count);
        // The last row and column are inclusive: a span of 3 from column 2 is written as 2 to 4.
        for (const auto& [first, span] : merges.first(count))
            record.u16(first.row).u16(first.row).u16(first.column).u16(first.column + span - 1);
        merges = merges.subspan(count);
    }
    Record(stream, RecordType::End);
}

void Workbook::writeSizes(std::string& stream, Origin origin, const Sheet& sheet) const
{
    const auto [firstRow, firstColumn] = origin;
    // Widths are kept by column of the whole grid but written by column of the sheet. A column
    // that was never widened gets no record.
    for (std::size_t column = 0; column < sheet.end.column && firstColumn + column < columnWidths_.size(); ++column) {
        // For example, 2100 twips are 20 digits, or 5120 units.
        const Twips width = columnWidths_[firstColumn + column] * 256 / digitWidth;
        Record(stream, RecordType::ColumnInfo).u16(column).u16(column).u16(width).u16(Formats::plain).u32(0);
    }
    Record(stream, RecordType::Dimensions).u32(0).u32(sheet.end.row).u16(0).u16(sheet.end.column).u16(0);

    constexpr int ownHeight = 0x0140;
    // The range takes in the rows from the sheet's first up to its last cell, and is empty for a
    // sheet without cells. Rows without a height of their own get no record.
    const auto end = rowHeights_.lower_bound(firstRow + sheet.end.row);
    for (auto entry = rowHeights_.lower_bound(firstRow); entry != end; ++entry) {
        Record record(stream, RecordType::Row);
        record.u16(entry->first - firstRow).u16(0).u16(sheet.end.column);
        record.u16(std::min(entry->second, tallestRow)).u32(0).u16(ownHeight).u16(Formats::plain);
    }
}

} // namespace qpx::reportkit::xls
