/*
 * Keeps texts and formats in separate vectors per row, which may be shorter than the sheet is
 * wide. Readers treat a missing entry as empty or plain, and writers first widen the row to cols_.
 */
#include "platform/grid/sheet.h"

#include "platform/grid/reorder.h"

#include <map>

namespace qpx::grid {

void Sheet::resize(int rows, int cols)
{
    rows_.resize(rows);
    const auto width = static_cast<std::size_t>(cols);
    // Trimming keeps old contents from returning when the sheet is widened again. Widening itself
    // leaves the rows alone.
    if (width < cols_) {
        for (Row& row : rows_) {
            row.texts.resize(std::min(row.texts.size(), width));
            row.formats.resize(std::min(row.formats.size(), width));
        }
    }
    cols_ = width;
}

void Sheet::insertRow(int row)
{
    rows_.emplace(rows_.begin() + row);
}

void Sheet::removeRow(int row)
{
    rows_.erase(rows_.begin() + row);
}

void Sheet::reorderRows(int first, std::span<const int> order)
{
    reorder(rows_, first, order);
}

void Sheet::clear()
{
    // Drops the formats along with the texts, but keeps the number of rows and columns.
    for (Row& row : rows_)
        row = {};
}

const std::string& Sheet::text(Cell cell) const
{
    static const std::string empty;
    const auto& texts = rows_[cell.row].texts;
    return cell.col < std::ssize(texts) ? texts[cell.col] : empty;
}

void Sheet::setText(Cell cell, std::string text)
{
    auto& texts = rows_[cell.row].texts;
    texts.resize(cols_);
    texts[cell.col] = std::move(text);
}

const CellFormat& Sheet::format(Cell cell) const
{
    static const CellFormat plain;
    const auto& formats = rows_[cell.row].formats;
    return cell.col < std::ssize(formats) && formats[cell.col] ? *formats[cell.col] : plain;
}

void Sheet::changeFormats(Block block, const FormatChange& change)
{
    // Maps each old format to its changed copy, so change runs once per distinct format: six
    // unformatted cells need one call and share the result. Formats are replaced, not altered in
    // place, as cells outside the block may share them.
    std::map<std::shared_ptr<const CellFormat>, std::shared_ptr<const CellFormat>> replacements;
    for (int row = block.rows.first; row <= block.rows.last; ++row) {
        auto& formats = rows_[row].formats;
        formats.resize(cols_);
        for (int col = block.cols.first; col <= block.cols.last; ++col) {
            auto& replacement = replacements[formats[col]];
            if (!replacement) {
                CellFormat changed = format({row, col});
                change(changed);
                replacement = std::make_shared<const CellFormat>(std::move(changed));
            }
            formats[col] = replacement;
        }
    }
}

} // namespace qpx::grid
