/*
 * Changes the grid's shape, current cell and row order. The texts in sheet_, the two axes and
 * alignments_ must agree on the number of rows and columns, so each operation checks its arguments
 * first, then makes the same change in each of them, and ends in restructured(). Moves of the
 * current cell go through moveSelection(), which raises the events.
 */
#include "platform/grid/model.h"

// The grid's shape, its current cell and its order.

namespace qpx::grid {
namespace {

// The system hands out memory that it does not have, so a count has to be refused before it is tried.
constexpr int mostLines = 4'000'000;
constexpr std::int64_t mostCells = 64'000'000;

void checkCapacity(int rows, int cols)
{
    // The product is taken in 64 bits, as two counts within the limit can overflow an int. With
    // 4,000,000 rows, 16 columns just pass and 17 are refused.
    if (rows > mostLines || cols > mostLines || std::int64_t{rows} * cols > mostCells)
        throw Error(ErrorCode::OutOfMemory);
}

} // namespace

Model::Model() : alignments_(2)
{
    // Sets the parts up directly, because resize() would end in changed(), which is pure virtual
    // and can't be called during construction.
    sheet_.resize(2, 2);
    for (Axis* axis : {&rows_, &cols_}) {
        axis->resize(2);
        axis->setFixed(1);
    }
    suitFont({});
}

Style& Model::editStyle()
{
    // The caller writes through the reference after this call, so changed() must not paint at
    // once.
    changed();
    return style_;
}

void Model::setRows(int count)
{
    if (count < 0)
        throw errorFor(Fault::BadRow);
    resize(count, Cols());
}

void Model::setCols(int count)
{
    if (count < 0)
        throw errorFor(Fault::BadCol);
    resize(Rows(), count);
}

void Model::resize(int rows, int cols)
{
    if (rows == Rows() && cols == Cols())
        return;
    checkCapacity(rows, cols);
    sheet_.resize(rows, cols);
    alignments_.resize(cols);
    rows_.resize(rows);
    cols_.resize(cols);
    restructured();
}

void Model::restructured()
{
    ++structure_;
    settleScrolling();
    changed();
}

void Model::setFixedRows(int count)
{
    rows_.setFixed(count);
    restructured();
}

void Model::setFixedCols(int count)
{
    cols_.setFixed(count);
    restructured();
}

void Model::AddItem(const std::string& item, std::optional<int> index)
{
    const int row = index.value_or(Rows());
    // An index equal to Rows() is valid and appends. With 5 rows, 2 of them fixed, 2 to 5 are
    // accepted.
    if (row < 0 || row > Rows())
        throw errorFor(Fault::NoSuchRow);
    if (row < FixedRows())
        throw errorFor(Fault::AddingFixedRow);
    checkCapacity(Rows() + 1, Cols());
    sheet_.insertRow(row);
    rows_.insert(row);
    fillRow(row, {0, Cols() - 1}, item);
    restructured();
}

void Model::RemoveItem(int index)
{
    if (!rows_.has(index))
        throw errorFor(Fault::NoSuchRow);
    if (index < FixedRows())
        throw errorFor(Fault::RemovingFixedRow);
    if (rows_.scrollingLines().size() == 1)
        throw errorFor(Fault::RemovingLastRow);
    sheet_.removeRow(index);
    rows_.remove(index);
    restructured();
}

void Model::setRow(int row)
{
    const Cell cell{rows_.checked(row), Col()};
    moveSelection(cell, cell, Announce::Never);
}

void Model::setCol(int col)
{
    const Cell cell{Row(), cols_.checked(col)};
    moveSelection(cell, cell, Announce::Never);
}

void Model::setRowSel(int row)
{
    rows_.select(Row(), rows_.checked(row));
    changed();
}

void Model::setColSel(int col)
{
    cols_.select(Col(), cols_.checked(col));
    changed();
}

void Model::select(Cell current, Cell end)
{
    for (const Cell cell : {current, end}) {
        rows_.checked(cell.row);
        cols_.checked(cell.col);
    }
    moveSelection(current, end, Announce::Never);
}

void Model::moveSelection(Cell current, Cell end, Announce announce)
{
    // Compared before LeaveCell is raised, since its handler can move the current cell.
    const bool moves = current != currentCell();
    const bool differs = moves || end != selectionEnd();
    if (moves)
        LeaveCell();
    // The handler may have shrunk the grid; the axes keep the selection inside it.
    rows_.select(current.row, end.row);
    cols_.select(current.col, end.col);
    changed();
    if (differs && announce == Announce::BeforeEntering)
        SelChange();
    if (moves) {
        EnterCell();
        RowColChange();
    }
}

void Model::Sort(SortOrder order)
{
    if (order < SortOrder::None || order > SortOrder::Custom)
        throw Error(ErrorCode::InvalidPropertyValue);
    Block keys = selection();
    if (Row() == RowSel())
        keys.rows = rows_.scrollingLines();
    // A selection of rows 0 to 4 under one fixed row sorts rows 1 to 4.
    keys.rows.first = std::max(keys.rows.first, FixedRows());
    if (order == SortOrder::None || Cols() == 0 || keys.rows.size() < 2)
        return;

    const auto sorted = order == SortOrder::Custom ? askForOrder(keys.rows) : sortedRows(sheet_, keys, order);
    sheet_.reorderRows(keys.rows.first, sorted);
    // The axis takes the same order as the sheet, so that heights and row data stay with their
    // texts.
    rows_.reorder(keys.rows.first, sorted);
    restructured();
}

std::vector<int> Model::askForOrder(Span rows)
{
    return sortedRows(rows, [this, structure = structure_](int earlier, int later) {
        std::int16_t answer = 0;
        Compare(earlier, later, answer);
        // A handler that adds, removes or sorts rows makes the indexes being compared meaningless.
        // The error leaves before this sort has moved a row.
        if (structure_ != structure)
            throw Error(ErrorCode::InvalidCall, "The grid's rows changed while they were being sorted");
        return answer > 0;
    });
}

} // namespace qpx::grid
