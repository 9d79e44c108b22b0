#pragma once

#include "platform/automation/event.h"
#include "platform/grid/axis.h"
#include "platform/grid/sheet.h"
#include "platform/grid/sorting.h"

namespace qpx::grid {

/// The part of the control in which cells show, and the scroll bars that take the rest.
struct Viewport {
    Twips border = 0;
    forms::Size size;
    bool horizontalBar = false;
    bool verticalBar = false;
    /// From the control's corner.
    forms::Point origin;

    forms::Rect bounds() const { return {origin.x, origin.y, size.width, size.height}; }
};

constexpr Twips scrollBarThickness = 240;

/// Everything that a flexible grid holds and does, short of painting and input: FlexGrid adds those.
///
/// Indexes count from 0 and include the fixed cells. Lengths are twips, and positions count from inside the border.
/// A bad index or value raises an Error and changes nothing.
class Model {
public:
    /// Two rows and two columns, one of each fixed.
    Model();
    virtual ~Model() = default;

    const Style& style() const { return style_; }
    /// For a change that shows at the next painting: `grid.editStyle().BackColorSel = colour`.
    Style& editStyle();

    // Size. Shrinking discards cells and pulls the current cell inside, without events.
    int Rows() const { return rows_.count(); }
    int Cols() const { return cols_.count(); }
    void setRows(int count);
    void setCols(int count);
    int FixedRows() const { return rows_.fixed(); }
    int FixedCols() const { return cols_.fixed(); }
    void setFixedRows(int count);
    void setFixedCols(int count);
    /// Tabs separate the cells. Without an index the row is appended.
    void AddItem(const std::string& item, std::optional<int> index = {});
    void RemoveItem(int index);

    // The current cell, and the opposite corner of the selection. Setting Row or Col collapses the selection.
    int Row() const { return rows_.current(); }
    int Col() const { return cols_.current(); }
    void setRow(int row);
    void setCol(int col);
    int RowSel() const { return rows_.selectionEnd(); }
    int ColSel() const { return cols_.selectionEnd(); }
    void setRowSel(int row);
    void setColSel(int col);
    Cell currentCell() const { return {Row(), Col()}; }
    Cell selectionEnd() const { return {RowSel(), ColSel()}; }
    Block selection() const { return Block::between(currentCell(), selectionEnd()); }
    /// Sets all four at once, so that the events of a move are raised at most once.
    void select(Cell current, Cell end);

    // Content.
    const std::string& TextMatrix(int row, int col) const { return sheet_.text(checkedCell(row, col)); }
    void setTextMatrix(int row, int col, std::string text);
    const std::string& TextArray(int index) const { return sheet_.text(cellNumbered(index)); }
    void setTextArray(int index, std::string text);
    const std::string& Text() const { return sheet_.text(checkedCurrent()); }
    void setText(const std::string& text);
    /// The selection, with tabs between cells and a carriage return between rows.
    std::string Clip() const;
    void setClip(const std::string& text);
    const std::string& FormatString() const { return formatString_; }
    void setFormatString(const std::string& format);
    /// Empties the texts and formats of all cells, headings included.
    void Clear();
    /// Sorts the selected rows, or all but the fixed ones if only one is selected, by the selected columns.
    void Sort(SortOrder order);

    // Cell formats. Like setText, a change applies to the current cell or to the selection, as FillStyle says.
    const CellFormat& formatAt(Cell cell) const { return sheet_.format(checkedCell(cell.row, cell.col)); }
    const CellFormat& currentFormat() const { return sheet_.format(checkedCurrent()); }
    void changeFormat(const FormatChange& change);
    void setCellBackColor(Color color);
    void setCellForeColor(Color color);
    void setCellAlignment(Alignment alignment);
    /// The cell's own alignment, or else its column's.
    Alignment alignmentAt(Cell cell) const;

    // Rows and columns. The setters also take `everyLine`, and a size may be 0 (hidden) or `defaultSize`.
    Twips RowHeight(int row) const { return rows_.size(row); }
    Twips ColWidth(int col) const { return cols_.size(col); }
    void setRowHeight(int row, Twips height);
    void setColWidth(int col, Twips width);
    Twips RowHeightMin() const { return rows_.minimumSize(); }
    void setRowHeightMin(Twips height);
    Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Alignment alignment);
    /// The alignment of a column's fixed cells. Until it is set, they follow the column.
    Alignment FixedAlignment(int col) const;
    void setFixedAlignment(int col, Alignment alignment);
    bool MergeRow(int row) const { return rows_.merges(row); }
    bool MergeCol(int col) const { return cols_.merges(col); }
    void setMergeRow(int row, bool merges);
    void setMergeCol(int col, bool merges);
    /// A number of the page's own, which stays with its row through sorting.
    std::int32_t RowData(int row) const { return rows_.data(row); }
    std::int32_t ColData(int col) const { return cols_.data(col); }
    void setRowData(int row, std::int32_t data) { rows_.setData(row, data); }
    void setColData(int col, std::int32_t data) { cols_.setData(col, data); }

    // Scrolling, which stops at the last page, and positions.
    int TopRow() const { return rows_.firstScrolled(); }
    int LeftCol() const { return cols_.firstScrolled(); }
    void setTopRow(int row);
    void setLeftCol(int col);
    /// Scrolls as near to this corner as the grid allows.
    void scrollTo(Cell topLeft);
    /// Scrolls no further than it takes to show the cell.
    void reveal(Cell cell);
    Twips RowPos(int row) const { return rows_.position(row); }
    Twips ColPos(int col) const { return cols_.position(col); }
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;
    /// Of the current cell, with those that it is merged with.
    forms::Rect cellBounds() const;
    Viewport viewport() const;

    const Axis& rowAxis() const { return rows_; }
    const Axis& colAxis() const { return cols_; }

    /// `Cmp` is -1 if Row1 goes first, 1 if Row2 does. No row moves until the sort ends.
    Event<std::int32_t, std::int32_t, std::int16_t&> Compare;
    Event<> LeaveCell;
    Event<> EnterCell;
    Event<> RowColChange;
    /// Raised only for the user's selections.
    Event<> SelChange;
    Event<> Scroll;

protected:
    /// When SelChange is raised in the course of a move.
    enum class Announce { Never, BeforeEntering };

    /// The size of the whole control.
    virtual forms::Size outerSize() const = 0;
    virtual Twips headingWidth(const std::string& text) const = 0;
    /// Something that shows has changed.
    virtual void changed() = 0;

    void moveSelection(Cell current, Cell end, Announce announce);
    /// Works out the default sizes.
    void suitFont(const forms::Font& font);
    /// Scrolls back, without an event, if the last page now starts earlier.
    void settleScrolling();

private:
    struct ColumnAlignment {
        std::optional<Alignment> cells;
        std::optional<Alignment> fixedCells;
    };

    void resize(int rows, int cols);
    void restructured();
    Cell checkedCell(int row, int col) const;
    Cell checkedCurrent() const { return {rows_.checked(Row()), cols_.checked(Col())}; }
    Cell cellNumbered(int index) const;
    Block filledCells() const;
    void fillRow(int row, Span cols, const std::string& tabbed);
    int checkedAlignmentColumn(int col) const;
    void alignColumn(int col, std::optional<Alignment> ColumnAlignment::*which, Alignment alignment);
    std::vector<int> askForOrder(Span rows);

    Style style_;
    Sheet sheet_;
    Axis rows_{{Fault::BadRow, Fault::BadRowHeight, Fault::TooManyFixedRows}};
    Axis cols_{{Fault::BadCol, Fault::BadColWidth, Fault::TooManyFixedCols}};
    std::vector<ColumnAlignment> alignments_;
    std::string formatString_;
    /// Counts the changes that give row indexes another meaning.
    std::uint64_t structure_ = 0;
};

} // namespace qpx::grid
