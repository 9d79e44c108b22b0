#pragma once

#include "platform/grid/cell.h"
#include "platform/grid/style.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qpx::grid {

using FormatChange = std::function<void(CellFormat&)>;

/// The texts and formats of a grid's cells. A row takes room for either only once it has some. Indexes are the
/// caller's to check.
class Sheet {
public:
    void resize(int rows, int cols);
    void insertRow(int row);
    void removeRow(int row);
    /// Row `order[i]` moves to `first + i`.
    void reorderRows(int first, std::span<const int> order);
    /// Empties every cell.
    void clear();

    const std::string& text(Cell cell) const;
    void setText(Cell cell, std::string text);
    const CellFormat& format(Cell cell) const;
    void changeFormats(Block block, const FormatChange& change);

private:
    struct Row {
        std::vector<std::string> texts;
        /// Cells that were formatted together share one format.
        std::vector<std::shared_ptr<const CellFormat>> formats;
    };

    std::vector<Row> rows_;
    std::size_t cols_ = 0;
};

} // namespace qpx::grid
