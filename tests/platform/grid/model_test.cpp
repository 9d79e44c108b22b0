/*
 * Exercises the grid's data and rules without showing it: indexes, selection, editing, headings,
 * sizes, sorting and merging. A test usually fills the grid from a compact string with load, acts
 * on it through its methods or by member name, and compares the text that dump gives back in the
 * same notation. Because load starts by emptying the grid, one test can run through a table of
 * cases on a single object. Handlers attached to events check what is raised, and what happens
 * when a handler itself changes the grid or throws.
 */
#include "platform/automation/text.h"
#include "platform/grid/flex_grid.h"
#include "platform/grid/merging.h"
#include "tests/support/automation.h"

#include <random>
#include <set>

namespace qpx::grid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GridModel : public testing::Test {
protected:
    GridModel() { grid.setSize({4800, 2400}); }

    /// Rows are separated by "/" and cells by ",". Nothing is fixed.
    void load(const std::string& cells)
    {
        const auto rows = text::split(cells, "/");
        // Going down to no rows and no columns drops the old cells and the fixed lines with them,
        // so AddItem below fills the grid from row 0.
        grid.setRows(0);
        grid.setCols(0);
        // The first row alone decides the number of columns; surplus cells in later rows would be
        // lost.
        grid.setCols(static_cast<int>(text::split(rows.front(), ",").size()));
        for (const std::string& row : rows)
            grid.AddItem(text::replaceAll(row, ",", "\t"));
    }

    std::string dump() const
    {
        forms::Reading reading;
        grid.completeReading(reading);
        std::vector<std::string> rows;
        for (const auto& row : *reading.cells)
            rows.push_back(text::join(row, ","));
        return text::join(rows, "/");
    }

    // Must stay above grid, which is bound to the object held here.
    const std::shared_ptr<FlexGrid> owner = std::make_shared<FlexGrid>();
    FlexGrid& grid = *owner;
};

TEST_F(GridModel, RefusesBadIndexesAndValuesAndChangesNothing)
{
    load("a,b/c,d");
    grid.setFixedRows(1);
    // The last argument is the value to write and those before it are indexes. The grid has rows 0
    // and 1, columns 0 and 1 and one fixed row, so TextArray ends at 3, and FixedRows 2 would
    // leave no row that scrolls.
    const struct {
        const char* member;
        std::vector<Argument> arguments;
        int error;
    } cases[] = {
        {"TextMatrix", {2, 0, "x"}, 381},
        {"TextMatrix", {0, -1, "x"}, 381},
        {"TextArray", {4, "x"}, 381},
        {"TextArray", {-1, "x"}, 381},
        {"Sort", {10}, 380},
        {"GridLineWidth", {0}, 380},
        {"FillStyle", {2}, 380},
        {"BackColorSel", {0x7F000000}, 380},
        {"CellBackColor", {-1}, 380},
        {"CellFontSize", {0}, 380},
        {"DragMode", {2}, 380},
        {"GridLines", {4}, 0},
        {"SelectionMode", {-1}, 0},
        {"ColAlignment", {2, 1}, 30004},
        {"FixedAlignment", {0, 10}, 30005},
        {"CellAlignment", {-1}, 30005},
        {"Row", {2}, 30009},
        {"RowSel", {-1}, 30009},
        {"TopRow", {2}, 30009},
        {"Rows", {-1}, 30009},
        {"FixedRows", {-1}, 30009},
        {"MergeRow", {2, true}, 30009},
        {"Col", {2}, 30010},
        {"Cols", {-1}, 30010},
        {"ColWidth", {2, 100}, 30010},
        {"RowHeight", {0, -2}, 30013},
        {"ColWidth", {0, -2}, 30014},
        {"FixedRows", {2}, 30016},
        {"FixedCols", {2}, 30017},
        {"Rows", {2'000'000'000}, 7},
        {"Cols", {2'000'000'000}, 7},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.member);
        // Reads the same member by dropping the value: TextMatrix {2, 0, "x"} is read as
        // TextMatrix(2, 0). Where the index is bad the read fails as well, and value stays empty
        // both before and after the write.
        const auto read = [&] {
            Variant value;
            test::errorOf([&] {
                value = grid.invoke(c.member, Access::Read, Arguments(c.arguments).first(c.arguments.size() - 1));
            });
            return value;
        };
        const Variant before = read();
        EXPECT_ERROR(c.error, grid.invoke(c.member, Access::Write, c.arguments));
        EXPECT_EQ(read(), before);
    }
    // Row 0 is fixed, so it can be neither removed nor displaced. Index 2 would still append, but
    // 3 leaves a gap, and row 1 has to stay as the last row that is not fixed.
    EXPECT_ERROR(30000, grid.RemoveItem(0));
    EXPECT_ERROR(30001, grid.AddItem("x", 0));
    EXPECT_ERROR(30002, grid.AddItem("x", 3));
    EXPECT_ERROR(30002, grid.RemoveItem(2));
    EXPECT_ERROR(30015, grid.RemoveItem(1));
    EXPECT_EQ(dump(), "a,b/c,d");

    // Two rows of 100,000 columns are accepted, but 100,000 rows of them would make ten thousand
    // million cells. The refusal has to come before the row count changes.
    grid.setCols(100'000);
    EXPECT_ERROR(ErrorCode::OutOfMemory, grid.setRows(100'000));
    EXPECT_EQ(grid.Rows(), 2);
}

TEST_F(GridModel, ShrinkingDiscardsCellsAndPullsTheCurrentOneInsideQuietly)
{
    load("a,b,c/d,e,f/g,h,i");
    grid.setFixedRows(1);
    grid.select({2, 2}, {2, 2});
    grid.setCellBackColor(Color::Red);
    grid.RowColChange.connect([] { ADD_FAILURE(); });

    // Setting FixedRows to the full row count is refused, yet shrinking down to the fixed rows is
    // allowed. The current cell goes from {2, 2} to {0, 1} without RowColChange.
    grid.setRows(1);
    grid.setCols(2);
    EXPECT_EQ(grid.currentCell(), (Cell{0, 1}));
    EXPECT_EQ(grid.FixedRows(), 1);
    // Growing again must give blank cells: neither the old text nor the red of {2, 2} may come
    // back.
    grid.setRows(3);
    grid.setCols(3);
    EXPECT_EQ(dump(), "a,b,/,,/,,");
    EXPECT_EQ(grid.formatAt({2, 2}).backColor, Color::Black);

    // With no rows there is no current cell: Row is -1, reading Clip gives nothing, writing Text
    // fails, and Sort does nothing without an error.
    grid.setRows(0);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Row(), -1);
    EXPECT_EQ(grid.Clip(), "");
    EXPECT_ERROR(30009, grid.setText("x"));
    grid.Sort(SortOrder::TextAscending);
}

TEST_F(GridModel, CodeMovesTheCurrentCellWithThreeEventsAndCollapsesTheSelection)
{
    grid.setRows(4);
    std::vector<std::string> events;
    // The row is noted at the time of the event, which shows that LeaveCell comes before the move
    // and the other two after it.
    for (const std::string name : {"LeaveCell", "EnterCell", "RowColChange", "SelChange"})
        grid.attachEvent(name, [&, name](Arguments) { events.push_back(name + std::to_string(grid.Row())); });

    // Changing the far end of the selection from code raises no SelChange. Setting Col to the
    // value it already has raises nothing either, but still collapses the selection to the current
    // cell.
    grid.setRowSel(3);
    grid.setColSel(0);
    grid.setCol(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(grid.selectionEnd(), (Cell{1, 1}));
    grid.setRow(3);
    EXPECT_THAT(events, ElementsAre("LeaveCell1", "EnterCell3", "RowColChange3"));

    // The handler removes the row being moved to while the move is under way. The target has to be
    // checked again after LeaveCell, so row 2 becomes row 1.
    grid.LeaveCell.connect([&] { grid.setRows(2); });
    grid.setRow(2);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(GridModel, EditsTextByClipByItemAndByFilling)
{
    load("a,b,c/d,e,f/g,h,i");
    // The current cell is {2, 2} and the selection reaches back to {1, 1}; Clip still starts at
    // the top left, with tabs between cells and a carriage return between rows.
    grid.select({2, 2}, {1, 1});
    EXPECT_EQ(grid.Clip(), "e\tf\rh\ti");
    // CR LF also ends a row. Text beyond the selection is dropped, and a cell that gets no text
    // keeps its own, as "i" does.
    grid.setClip("1\t2\tsurplus\r\n3\r\nsurplus");
    EXPECT_EQ(dump(), "a,b,c/d,1,2/g,3,i");

    grid.setText("one");
    EXPECT_EQ(dump(), "a,b,c/d,1,2/g,3,one");
    grid.editStyle().FillStyle = Fill::Selection;
    grid.setText("x");
    grid.put("CellFontBold", true);
    EXPECT_EQ(dump(), "a,b,c/d,x,x/g,x,x");
    EXPECT_EQ(grid.formatAt({1, 1}).bold, true);
    // An unset format reads as nullopt, which is not the same as false.
    EXPECT_EQ(grid.formatAt({1, 0}).bold, std::nullopt);

    // A carriage return stays inside the cell here, unlike in Clip, and the fourth item has no
    // column to go to.
    grid.AddItem("p\rq\tr\ts\tsurplus", 1);
    grid.RemoveItem(0);
    EXPECT_EQ(dump(), "p\rq,r,s/d,x,x/g,x,x");
    // TextArray counts along the rows: with three columns, index 3 is row 1, column 0.
    EXPECT_EQ(grid.TextArray(3), "d");

    grid.setColWidth(1, 1234);
    grid.Clear();
    EXPECT_EQ(dump(), ",,/,,/,,");
    EXPECT_EQ(grid.formatAt({1, 1}).bold, std::nullopt);
    EXPECT_EQ(grid.ColWidth(1), 1234);
}

TEST_F(GridModel, FormatStringSetsHeadingsAlignmentsAndWidths)
{
    // Columns come before the semicolon and rows after it, and the grid grows to hold them. The
    // empty first row entry leaves "Item" in the corner. The blanks after the second "Bin" widen
    // its column but are not kept as text.
    grid.setFormatString("<Item|^Bin|>Bin      ;|North|South and far beyond");
    EXPECT_EQ(dump(), "Item,Bin,Bin/North,,/South and far beyond,,");
    EXPECT_EQ(grid.ColAlignment(1), Alignment::CenterCenter);
    EXPECT_EQ(grid.FixedAlignment(2), Alignment::RightCenter);
    EXPECT_GT(grid.ColWidth(2), grid.ColWidth(1));
    EXPECT_GT(grid.ColWidth(0), 1200);

    load("a,b");
    // Without fixed rows and columns there is nowhere to put headings, so the cells keep their
    // text.
    grid.setFormatString("X;Y");
    EXPECT_EQ(dump(), "a,b");
}

TEST_F(GridModel, SizesReadBackAsSetAndGiveThePositions)
{
    grid.setRows(100);
    grid.setCols(4);
    EXPECT_EQ(grid.ColWidth(0), 960);
    EXPECT_EQ(grid.RowHeight(0), 240);
    grid.setColWidth(everyLine, 1001);
    grid.setColWidth(1, 0);
    // Column 0 takes 1001, the hidden column 1 nothing and column 2 another 1001.
    EXPECT_EQ(grid.ColPos(3), 2002);
    EXPECT_FALSE(grid.ColIsVisible(1));

    int scrolls = 0;
    grid.Scroll.connect([&] { ++scrolls; });
    grid.setTopRow(50);
    grid.setTopRow(50);
    EXPECT_EQ(scrolls, 1);
    grid.select({51, 2}, {51, 2});
    // Above row 51 lie the fixed row and row 50, 240 each. To its left lie column 0 and the hidden
    // column 1.
    EXPECT_EQ(grid.cellBounds(), (forms::Rect{1001, 480, 1001, 240}));
    EXPECT_TRUE(grid.RowIsVisible(0) && grid.RowIsVisible(58));
    EXPECT_FALSE(grid.RowIsVisible(49) || grid.RowIsVisible(59));
    grid.setTopRow(99);
    // Eight rows show whole, so the last page runs from 92 to 99.
    EXPECT_EQ(grid.TopRow(), 92) << "the last page";
    grid.setRows(5);
    EXPECT_EQ(grid.TopRow(), 1);

    grid.setRowHeight(1, 100);
    grid.setRowHeightMin(200);
    EXPECT_EQ(grid.RowHeight(1), 200);
    // A row back at its default height follows the font again.
    grid.setRowHeight(1, defaultSize);
    grid.setFont({.size = 14});
    EXPECT_GT(grid.RowHeight(1), 330);
}

TEST_F(GridModel, SortsWholeRowsStablyInEachOrder)
{
    // The second column holds the original position, so E,3 before e,5 shows that ties keep their
    // order, in descending sorts too. Generic order puts numbers before text, and numeric order
    // counts text as 0, between -1 and 9.
    const std::pair<SortOrder, const char*> cases[] = {
        {SortOrder::None, "f,1/10,2/E,3/9,4/e,5/-1,6"},
        {SortOrder::GenericAscending, "-1,6/9,4/10,2/E,3/e,5/f,1"},
        {SortOrder::GenericDescending, "f,1/E,3/e,5/10,2/9,4/-1,6"},
        {SortOrder::NumericAscending, "-1,6/f,1/E,3/e,5/9,4/10,2"},
        {SortOrder::NumericDescending, "10,2/9,4/f,1/E,3/e,5/-1,6"},
        {SortOrder::TextAscending, "-1,6/10,2/9,4/E,3/e,5/f,1"},
        {SortOrder::CaseSensitiveAscending, "-1,6/10,2/9,4/e,5/E,3/f,1"},
        {SortOrder::CaseSensitiveDescending, "f,1/E,3/e,5/9,4/10,2/-1,6"},
    };
    for (const auto& [order, sorted] : cases) {
        load(cases[0].second);
        grid.Sort(order);
        EXPECT_EQ(dump(), sorted) << static_cast<int>(order);
    }
}

TEST_F(GridModel, SortsTheSelectedRowsByTheSelectedColumnsAndTakesTheirLooksAlong)
{
    load("z,z/b,2/b,1/a,3/a,0");
    grid.setFixedRows(1);
    grid.setCellBackColor(Color::Red);
    grid.setRowHeight(1, 500);
    // The selection covers rows 0 to 3, but the fixed row stays in place and row 4 is outside.
    // Column 0 decides first and column 1 breaks ties, so b,2 moves from row 1 to row 3 with its
    // colour and height.
    grid.select({3, 1}, {0, 0});
    grid.Sort(SortOrder::TextAscending);
    EXPECT_EQ(dump(), "z,z/a,3/b,1/b,2/a,0");
    EXPECT_EQ(grid.formatAt({3, 0}).backColor, Color::Red);
    EXPECT_EQ(grid.RowHeight(3), 500);
}

TEST_F(GridModel, CustomSortLosesNoRowWhateverItsHandlerDoes)
{
    constexpr int count = 1000;
    load("0");
    for (int row = 1; row < count; ++row)
        grid.AddItem(std::to_string(row));
    std::function<int()> answer;
    grid.Compare.connect([&](int, int, std::int16_t& cmp) { cmp = static_cast<std::int16_t>(answer()); });

    const std::string original = dump();
    answer = [] { return -1; };
    grid.Sort(SortOrder::Custom);
    EXPECT_EQ(dump(), original) << "a handler that never says 0 still leaves equal rows in order";

    // Answers 1 for 1999 questions, then throws on the next. The rows must not be left half
    // sorted.
    answer = [asked = 0]() mutable { return ++asked < 2000 ? 1 : throw Error(ErrorCode::TypeMismatch); };
    EXPECT_ERROR(ErrorCode::TypeMismatch, grid.Sort(SortOrder::Custom));
    EXPECT_EQ(dump(), original);

    // Contradictory answers may give any order, but the thousand distinct rows must all still be
    // there, each once.
    answer = [random = std::minstd_rand()]() mutable { return static_cast<int>(random() % 3) - 1; };
    grid.Sort(SortOrder::Custom);
    const auto rows = text::split(dump(), "/");
    EXPECT_NE(dump(), original);
    EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), count);

    answer = [&] {
        grid.setRows(1);
        return 1;
    };
    EXPECT_ERROR(ErrorCode::InvalidCall, grid.Sort(SortOrder::Custom));
}

TEST_F(GridModel, MergesEqualNeighboursAsTheModeAllows)
{
    // A Block is a range of rows, then a range of columns. In the restricted modes a merge goes
    // only as far as the line before it has equal cells too: x spans rows 0 to 2 when free, but
    // rows 1 to 2 where column 0 reads a, b, b. A merged area stays a rectangle, and empty cells
    // do not merge.
    const struct {
        const char* cells;
        Merging mode;
        Block merged;
    } cases[] = {
        {"a,x/b,x/b,x", Merging::Never, {{1, 1}, {1, 1}}},
        {"a,x/b,x/b,x", Merging::Free, {{0, 2}, {1, 1}}},
        {"a,x/b,x/b,x", Merging::RestrictRows, {{0, 2}, {1, 1}}},
        {"a,x/b,x/b,x", Merging::RestrictColumns, {{1, 2}, {1, 1}}},
        {"a,b,b/x,x,x", Merging::Free, {{1, 1}, {0, 2}}},
        {"a,b,b/x,x,x", Merging::RestrictBoth, {{1, 1}, {1, 2}}},
        {"x,x/x,x/x,y", Merging::Free, {{0, 1}, {0, 1}}},
        {"a,/b,", Merging::Free, {{1, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        load(c.cells);
        grid.setMergeRow(everyLine, true);
        grid.setMergeCol(everyLine, true);
        grid.editStyle().MergeCells = c.mode;
        EXPECT_EQ(mergedBlock(grid, {1, 1}, {{0, grid.Rows() - 1}, {0, grid.Cols() - 1}}), c.merged)
            << c.cells << " in mode " << static_cast<int>(c.mode);
    }
}

} // namespace
} // namespace qpx::grid
