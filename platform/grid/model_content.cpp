/*
 * Writes and reads the cells' text, their formats and the alignments of columns. Row and column
 * numbers given by a caller are checked first and throw if there is no such line. Text goes to one
 * cell, to the fill block or, as tabbed lines, across the selection, and cell formats go to that
 * same fill block. Writes are followed by changed(). An alignment is looked up in the cell's own
 * format first and then in its column's entry.
 */
#include "platform/grid/model.h"

#include "platform/automation/text.h"
#include "platform/grid/format_string.h"

// What the cells hold, and how it is formatted.

namespace qpx::grid {
namespace {

constexpr Twips headingMargin = 90;

// Holds as long as LeftTop is the lowest and General the highest enumerator. A number cast to the
// type can lie outside them.
Alignment checkedAlignment(Alignment alignment)
{
    if (alignment < Alignment::LeftTop || alignment > Alignment::General)
        throw errorFor(Fault::BadAlignment);
    return alignment;
}

} // namespace

Cell Model::checkedCell(int row, int col) const
{
    if (!rows_.has(row) || !cols_.has(col))
        throw Error(ErrorCode::InvalidPropertyIndex);
    return {row, col};
}

Cell Model::cellNumbered(int index) const
{
    // Without columns, the division and remainder below would divide by zero.
    if (Cols() == 0)
        throw Error(ErrorCode::InvalidPropertyIndex);
    // Cells are numbered along the rows: with 5 columns, index 13 is row 2, column 3.
    return checkedCell(index / Cols(), index % Cols());
}

Block Model::filledCells() const
{
    // Checked even when the whole selection is to be filled.
    const Cell current = checkedCurrent();
    return style_.FillStyle == Fill::Selection ? selection() : Block::between(current, current);
}

void Model::setTextMatrix(int row, int col, std::string text)
{
    sheet_.setText(checkedCell(row, col), std::move(text));
    changed();
}

void Model::setTextArray(int index, std::string text)
{
    const Cell cell = cellNumbered(index);
    setTextMatrix(cell.row, cell.col, std::move(text));
}

void Model::setText(const std::string& text)
{
    const Block block = filledCells();
    for (int row = block.rows.first; row <= block.rows.last; ++row) {
        for (int col = block.cols.first; col <= block.cols.last; ++col)
            setTextMatrix(row, col, text);
    }
}

std::string Model::Clip() const
{
    std::string clip;
    // pop_back below needs at least one separator in the string, so a grid without cells leaves
    // here.
    if (Rows() == 0 || Cols() == 0)
        return clip;
    const Block block = selection();
    for (int row = block.rows.first; row <= block.rows.last; ++row) {
        for (int col = block.cols.first; col <= block.cols.last; ++col) {
            clip += sheet_.text({row, col});
            // Cells a, b over c, d give a, tab, b, return, c, tab, d, return, and pop_back then
            // takes off the last return.
            clip += col < block.cols.last ? '\t' : '\r';
        }
    }
    clip.pop_back();
    return clip;
}

void Model::setClip(const std::string& text)
{
    // Called only for its check; the cell itself is not needed.
    checkedCurrent();
    const Block block = selection();
    // Text from the clipboard ends its lines with both characters, and its last line too.
    auto lines = text::split(text::replaceAll(text, "\r\n", "\r"), "\r");
    // The empty piece after a closing line end would blank one more row. Both endings are tested
    // because text is still the original, not the copy with its line ends replaced.
    if (text.ends_with('\r') || text.ends_with("\r\n"))
        lines.pop_back();
    // Lines beyond the selection are dropped, and selected rows beyond the last line keep their
    // text.
    for (int i = 0; i < block.rows.size() && i < std::ssize(lines); ++i)
        fillRow(block.rows.first + i, block.cols, lines[i]);
    changed();
}

void Model::fillRow(int row, Span cols, const std::string& tabbed)
{
    auto texts = text::split(tabbed, "\t");
    // With three columns selected, two texts leave the third cell alone and five are cut to three.
    // At least one text remains, so an empty line empties the first cell.
    texts.resize(std::min<std::size_t>(std::max<std::size_t>(texts.size(), 1), cols.size()));
    for (int col = cols.first; std::string & text : texts)
        sheet_.setText({row, col++}, std::move(text));
}

void Model::setFormatString(const std::string& format)
{
    const auto [columns, rows] = parseFormatString(format);
    const auto atLeast = [](int count, std::size_t needed) { return std::max(count, static_cast<int>(needed)); };
    // The grid only grows: two headings leave five columns at five. This comes before the layout,
    // which needs the lines to exist, and before the string is stored, so that a failure up to
    // here keeps the old string.
    resize(atLeast(Rows(), rows.size()), atLeast(Cols(), columns.size()));
    formatString_ = format;

    const auto layOut = [this](int col, const Heading& heading, Twips leastWidth) {
        setColWidth(col, std::max(headingWidth(heading.padded) + headingMargin, leastWidth));
        if (heading.alignment)
            setColAlignment(col, *heading.alignment);
    };
    for (int col = 0; col < std::ssize(columns); ++col) {
        layOut(col, columns[col], 0);
        if (FixedRows() > 0)
            setTextMatrix(0, col, columns[col].text);
    }
    for (int row = 0; row < std::ssize(rows) && Cols() > 0; ++row) {
        // Column 0 has to hold every row heading, so each starts from the width reached so far. If
        // three headings need 500, 700 and 600 and there is no column list, the width goes 500,
        // 700, 700.
        layOut(0, rows[row], row == 0 && columns.empty() ? 0 : ColWidth(0));
        // The corner belongs to both lists, and keeps the column's heading unless it is given another.
        const bool keepsCorner = row == 0 && !columns.empty() && rows[row].text.empty();
        if (FixedCols() > 0 && !keepsCorner)
            setTextMatrix(row, 0, rows[row].text);
    }
}

void Model::Clear()
{
    sheet_.clear();
    changed();
}

void Model::changeFormat(const FormatChange& change)
{
    sheet_.changeFormats(filledCells(), change);
    changed();
}

void Model::setCellBackColor(Color color)
{
    // The colour is checked while the lambda is being made, before any cell is touched.
    changeFormat([color = forms::checkedColor(color)](CellFormat& format) { format.backColor = color; });
}

void Model::setCellForeColor(Color color)
{
    changeFormat([color = forms::checkedColor(color)](CellFormat& format) { format.foreColor = color; });
}

void Model::setCellAlignment(Alignment alignment)
{
    changeFormat([alignment = checkedAlignment(alignment)](CellFormat& format) { format.alignment = alignment; });
}

Alignment Model::alignmentAt(Cell cell) const
{
    const bool fixed = cell.row < FixedRows() || cell.col < FixedCols();
    // For a heading, FixedAlignment itself falls back to ColAlignment, which ends at General.
    return formatAt(cell).alignment.value_or(fixed ? FixedAlignment(cell.col) : ColAlignment(cell.col));
}

int Model::checkedAlignmentColumn(int col) const
{
    if (!cols_.has(col))
        throw errorFor(Fault::NoSuchAlignmentColumn);
    return col;
}

Alignment Model::ColAlignment(int col) const
{
    return alignments_[checkedAlignmentColumn(col)].cells.value_or(Alignment::General);
}

Alignment Model::FixedAlignment(int col) const
{
    return alignments_[checkedAlignmentColumn(col)].fixedCells.value_or(ColAlignment(col));
}

void Model::setColAlignment(int col, Alignment alignment)
{
    alignColumn(col, &ColumnAlignment::cells, alignment);
}

void Model::setFixedAlignment(int col, Alignment alignment)
{
    alignColumn(col, &ColumnAlignment::fixedCells, alignment);
}

// The member pointer picks which of the column's two alignments is written.
void Model::alignColumn(int col, std::optional<Alignment> ColumnAlignment::*which, Alignment alignment)
{
    // Without columns, everyLine gives the span 0 to -1 and the loop does not run.
    const Span cols = col == everyLine ? Span{0, Cols() - 1} : Span{checkedAlignmentColumn(col), col};
    // Both arguments are checked before the first write, so a bad one leaves all columns as they
    // were.
    checkedAlignment(alignment);
    for (int each = cols.first; each <= cols.last; ++each)
        alignments_[each].*which = alignment;
    changed();
}

} // namespace qpx::grid
