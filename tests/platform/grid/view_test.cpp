/*
 * Drives a shown grid as a user would, and checks its events, selection, scrolling and picture.
 * The fixture puts a numbered grid on a test stage, and helpers turn a cell into a window point,
 * send mouse input there and grab what is painted. Recorded events gather in one list that a test
 * takes and empties between steps. Grid state carries over from step to step, so many expectations
 * depend on what came before them. The last tests drag data between two grids and bring it in from
 * outside.
 */
#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"
#include "platform/grid/flex_grid.h"
#include "tests/support/automation.h"
#include "tests/support/forms.h"
#include "tests/support/manual_clock.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <qtestmouse.h>

namespace qpx::grid {
namespace {

namespace user = forms::user;
using testing::ElementsAre;
using testing::IsEmpty;

class GridView : public testing::Test {
protected:
    /// 30 rows of 6 columns, of which 8 and 4 show whole besides the fixed ones.
    std::shared_ptr<FlexGrid> show(const std::string& name)
    {
        const auto shown = std::make_shared<FlexGrid>();
        shown->setName(name);
        shown->setSize({5400, 2550});
        shown->setRows(30);
        shown->setCols(6);
        // Cells are numbered along the rows, so {1, 2} holds c8 (1 * 6 + 2), which tells later
        // where a text came from.
        for (int cell = 0; cell < 30 * 6; ++cell)
            shown->setTextArray(cell, "c" + std::to_string(cell));
        stage.show(shown);
        return shown;
    }

    void record(FlexGrid& source, std::initializer_list<const char*> names)
    {
        // The list is shared, so events of different sources keep their order relative to each
        // other. The names are held as pointers and should be string literals.
        for (const char* name : names)
            source.attachEvent(name, [this, name](Arguments) { events.push_back(name); });
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    static QPoint at(FlexGrid& target, Cell cell)
    {
        const QWidget& widget = forms::widgetOf(target);
        // Mouse input goes to the window and not to the widget, so the point is converted to
        // pixels and then to window coordinates. A cell without a point makes value() throw.
        return widget.mapTo(widget.window(), forms::toPixels(target.pointOfCell(cell).value()));
    }
    QPoint at(Cell cell) { return at(*grid, cell); }

    QWindow* window() { return forms::widgetOf(stage.window()).windowHandle(); }
    void press(QPoint point, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(window(), Qt::LeftButton, keys, point);
    }
    void move(QPoint point) { QTest::mouseMove(window(), point); }
    void release(QPoint point) { QTest::mouseRelease(window(), Qt::LeftButton, {}, point); }
    void stroke(QPoint from, QPoint to)
    {
        press(from);
        move(to);
        release(to);
    }

    QImage picture()
    {
        user::wait({});
        return forms::widgetOf(*grid).grab().toImage();
    }

    /// A little above the text.
    QColor colorOf(Cell cell)
    {
        // Subtracting QPoint(-20, 5) goes 20 pixels right and 5 up.
        return picture().pixelColor(forms::toPixels(*grid->pointOfCell(cell)) - QPoint(-20, 5));
    }

    // Must be declared before grid, whose initialiser calls show and so already uses the stage.
    test::Stage stage;
    std::shared_ptr<FlexGrid> grid = show("grid");
    std::vector<std::string> events;
};

TEST_F(GridView, ClicksAndKeysRaiseTheirEventsInOrder)
{
    record(*grid, {"LeaveCell", "EnterCell", "RowColChange", "SelChange", "MouseDown", "MouseUp", "Click", "DblClick"});
    // The current cell moves before MouseDown, so a MouseDown handler already sees the clicked
    // cell as current.
    user::click("grid", Cell{3, 2});
    EXPECT_THAT(takeEvents(),
                ElementsAre("LeaveCell", "EnterCell", "RowColChange", "MouseDown", "SelChange", "MouseUp", "Click"));
    // The cell is already current, so only SelChange is left of the selection events. The second
    // press raises DblClick in place of MouseDown, and its release raises no second Click.
    user::doubleClick("grid", Cell{3, 2});
    EXPECT_THAT(takeEvents(), ElementsAre("MouseDown", "SelChange", "MouseUp", "Click", "DblClick", "MouseUp"));
    // The right button leaves the current cell alone; only MouseRow and MouseCol tell where it was
    // pressed.
    user::click("grid", Cell{5, 1}, forms::rightButton);
    EXPECT_THAT(takeEvents(), ElementsAre("MouseDown", "MouseUp", "Click"));
    EXPECT_EQ((Cell{grid->MouseRow(), grid->MouseCol()}), (Cell{5, 1}));

    // Moves on from {3, 2}, which the right click left current. With keys, SelChange comes between
    // LeaveCell and EnterCell.
    user::press("Down");
    EXPECT_THAT(takeEvents(), ElementsAre("LeaveCell", "SelChange", "EnterCell", "RowColChange"));
    // Shift moves only the end of the selection, so the cell events stay away.
    user::press("Shift+Right");
    EXPECT_THAT(takeEvents(), ElementsAre("SelChange"));
    EXPECT_EQ(grid->selection(), (Block{{4, 4}, {2, 3}}));

    grid->setEnabled(false);
    user::click("grid", Cell{1, 1});
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(GridView, KeysSkipHiddenLinesStopAtTheEdgesAndScroll)
{
    grid->setColWidth(2, 0);
    grid->setFocus();
    // Each step starts where the last one ended. Right skips the hidden column 2. A page is nine
    // rows here: PageDown goes from row 1 to 10 and scrolls just far enough to show rows 2 to 10,
    // and Ctrl+End shows 21 to 29.
    const struct {
        const char* key;
        Cell current;
        int topRow;
    } steps[] = {
        {"Up", {1, 1}, 1},     {"Right", {1, 3}, 1},    {"PageDown", {10, 3}, 2},
        {"Home", {10, 1}, 2},  {"End", {10, 5}, 2},     {"Ctrl+End", {29, 5}, 21},
        {"Down", {29, 5}, 21}, {"PageUp", {20, 5}, 20}, {"Ctrl+Home", {1, 1}, 1},
    };
    for (const auto& step : steps) {
        user::press(step.key);
        EXPECT_EQ(grid->currentCell(), step.current) << step.key;
        EXPECT_EQ(grid->TopRow(), step.topRow) << step.key;
    }
}

TEST_F(GridView, TheMouseSelectsBlocksRowsAndColumns)
{
    // Selected blocks give rows first, then columns, lowest first whichever way the mouse went. A
    // press in the fixed row or column takes whole columns or rows, and the corner takes
    // everything that is not fixed. Without big selection, a press on the heading of column 2
    // selects only its first cell below the fixed row.
    const struct {
        Selecting mode;
        bool big;
        Cell from, to;
        Block selected;
    } cases[] = {
        {Selecting::Free, true, {4, 3}, {2, 1}, {{2, 4}, {1, 3}}},
        {Selecting::Free, true, {0, 2}, {0, 3}, {{1, 29}, {2, 3}}},
        {Selecting::Free, true, {3, 0}, {3, 0}, {{3, 3}, {1, 5}}},
        {Selecting::Free, true, {0, 0}, {0, 0}, {{1, 29}, {1, 5}}},
        {Selecting::Free, false, {0, 2}, {0, 2}, {{1, 1}, {2, 2}}},
        {Selecting::ByRow, true, {2, 3}, {4, 3}, {{2, 4}, {1, 5}}},
        {Selecting::ByColumn, true, {2, 3}, {2, 3}, {{1, 29}, {3, 3}}},
    };
    for (const auto& c : cases) {
        grid->editStyle().SelectionMode = c.mode;
        grid->editStyle().AllowBigSelection = c.big;
        stroke(at(c.from), at(c.to));
        EXPECT_EQ(grid->selection(), c.selected) << "case " << &c - cases;
    }

    grid->editStyle().SelectionMode = Selecting::Free;
    grid->editStyle().RightToLeft = true;
    user::click("grid", Cell{2, 1});
    EXPECT_GT(at({2, 1}).x(), at({2, 3}).x());
    // Extends from {2, 1}, the cell clicked before. The columns now run from right to left on the
    // screen, but the block is still given in column order.
    press(at({3, 3}), Qt::ShiftModifier);
    release(at({3, 3}));
    EXPECT_EQ(grid->selection(), (Block{{2, 3}, {1, 3}}));
}

TEST_F(GridView, ScrollsByBarByWheelAndWhileSelectingBeyondTheEdge)
{
    record(*grid, {"Scroll"});
    user::wait({});
    QWidget& widget = forms::widgetOf(*grid);
    // A point 10 pixels inside the right edge, on the vertical scroll bar.
    const QPoint thumb = widget.mapTo(widget.window(), QPoint(widget.width() - 10, 30));
    for (const bool tracking : {false, true}) {
        grid->editStyle().ScrollTrack = tracking;
        user::wait({});
        press(thumb);
        // The drag goes past the end of the bar, which gives the last page, rows 22 to 29. Without
        // tracking the rows wait for the release; either way there is one Scroll.
        move(thumb + QPoint(0, 150));
        EXPECT_EQ(grid->TopRow(), tracking ? 22 : 1);
        release(thumb + QPoint(0, 150));
        EXPECT_EQ(grid->TopRow(), 22);
        EXPECT_THAT(takeEvents(), ElementsAre("Scroll"));
        // Going back to the top scrolls as well, so that event is thrown away before the next
        // round.
        grid->setTopRow(1);
        takeEvents();
    }

    // One notch of the wheel is 120 and moves three rows, from 1 to 4.
    QWheelEvent wheel({50, 50}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &wheel);
    EXPECT_EQ(grid->TopRow(), 4);

    test::ManualClock clock;
    const QPoint start = at({5, 1});
    press(start);
    move(start + QPoint(0, 200));
    // The pointer rests below the grid with the button down. The selection has to grow by the
    // clock alone, since no further mouse move arrives, until it reaches the last row.
    clock.wait(std::chrono::seconds(5));
    release(start + QPoint(0, 200));
    EXPECT_EQ(grid->selection(), (Block{{5, 29}, {1, 1}}));
    EXPECT_TRUE(grid->RowIsVisible(29));
}

TEST_F(GridView, TheUserResizesOnlyWhatIsAllowedAndThatIsNoClick)
{
    const auto dragEdges = [&] {
        // at gives the middle of the cell. With 15 units to a pixel, width / 30 is half the column
        // in pixels: 960 gives 32, which leads to its right edge. The sizes are read anew on each
        // call, so the drag finds the edge after an earlier resize.
        const QPoint columnEdge = at({0, 1}) + QPoint(grid->ColWidth(1) / 30, 0);
        stroke(columnEdge, columnEdge + QPoint(20, 0));
        const QPoint rowEdge = at({2, 0}) + QPoint(0, grid->RowHeight(2) / 30);
        stroke(rowEdge, rowEdge + QPoint(0, 10));
        return std::pair(grid->ColWidth(1), grid->RowHeight(2));
    };
    EXPECT_EQ(dragEdges(), std::pair(960, 240));
    grid->editStyle().AllowUserResizing = Resizing::Columns;
    // 20 pixels are 300 units, so 960 becomes 1260, while the row keeps its 240. Below, 10 pixels
    // add 150 to the row.
    EXPECT_EQ(dragEdges(), std::pair(1260, 240));
    grid->editStyle().AllowUserResizing = Resizing::Both;
    record(*grid, {"Click", "SelChange"});
    EXPECT_EQ(dragEdges(), std::pair(1560, 390));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(GridView, EverySettingThatHasALookChangesThePicture)
{
    // Prepares something for the settings to act on: long text in a tall row for wrapping, equal
    // neighbours in row 3 and in column 3 for merging, a selection of two cells and the focus.
    grid->setTextMatrix(1, 2, "several words that wrap");
    grid->setRowHeight(1, 600);
    for (const Cell cell : {Cell{3, 1}, Cell{3, 2}, Cell{4, 3}, Cell{5, 3}})
        grid->setTextMatrix(cell.row, cell.col, "same");
    grid->setMergeRow(3, true);
    grid->setColWidth(everyLine, 780);
    grid->setColSel(2);
    grid->setFocus();

    // The order matters, as settings pile up: MergeCol shows only because MergeCells was turned on
    // before it. Where a member needs an index, it comes before the value.
    std::pair<const char*, std::vector<Argument>> settings[] = {
        {"BackColor", {0xCCFFFF}},
        {"BackColorBkg", {0x004000}},
        {"BackColorFixed", {0xFFCCCC}},
        {"BackColorSel", {0x008000}},
        {"ForeColor", {0x000080}},
        {"ForeColorFixed", {0x800000}},
        {"ForeColorSel", {0x00FFFF}},
        {"GridColor", {0x0000FF}},
        {"GridColorFixed", {0x00FF00}},
        {"GridLineWidth", {2}},
        {"GridLines", {2}},
        {"GridLines", {3}},
        {"GridLines", {0}},
        {"GridLinesFixed", {1}},
        {"TextStyle", {1}},
        {"TextStyle", {2}},
        {"TextStyle", {3}},
        {"TextStyleFixed", {4}},
        {"FontWidth", {7}},
        {"WordWrap", {true}},
        {"MergeCells", {1}},
        {"MergeCol", {3, true}},
        {"ColAlignment", {4, 7}},
        {"FixedAlignment", {4, 4}},
        {"CellBackColor", {0xFF00FF}},
        {"CellForeColor", {0xFFFFFF}},
        {"CellAlignment", {8}},
        {"CellFontBold", {true}},
        {"CellFontItalic", {true}},
        {"CellFontUnderline", {true}},
        {"CellFontStrikeThrough", {true}},
        {"CellFontWidth", {4}},
        {"CellFontSize", {14}},
        {"CellFontName", {"Courier New"}},
        {"FocusRect", {2}},
        {"FocusRect", {0}},
        {"SelectionMode", {1}},
        {"HighLight", {0}},
        {"Appearance", {0}},
        {"BorderStyle", {0}},
        {"RowHeightMin", {300}},
        {"RightToLeft", {true}},
        {"ScrollBars", {0}},
        {"Enabled", {false}},
    };
    for (auto& [name, arguments] : settings) {
        // Compares with the picture just before this setting, not with the first one.
        const QImage before = picture();
        grid->invoke(name, Access::Write, arguments);
        EXPECT_TRUE(picture() != before) << name;
    }
}

TEST_F(GridView, HighlightsWithTheFocusAndHoldsItsPictureWhileRedrawIsOff)
{
    grid->editStyle().HighLight = Highlighting::WithFocus;
    grid->editStyle().BackColorSel = Color::Red;
    // Row 3 lies inside the selection and row 4 outside, so {4, 2} shows the plain background
    // throughout.
    grid->select({2, 2}, {3, 2});
    EXPECT_EQ(colorOf({3, 2}), Qt::white);
    grid->setFocus();
    EXPECT_EQ(colorOf({3, 2}), Qt::red);
    EXPECT_EQ(colorOf({4, 2}), Qt::white);

    grid->setRedraw(false);
    grid->setBackColor(Color::Blue);
    // The new colour is stored at once but not painted; turning Redraw on must bring the picture
    // up to date.
    EXPECT_EQ(colorOf({4, 2}), Qt::white);
    grid->setRedraw(true);
    EXPECT_EQ(colorOf({4, 2}), Qt::blue);
}

TEST_F(GridView, CopesWithExtremeShapes)
{
    grid->setFocus();
    // The shapes build on each other, from huge lines to no rows at all. The largest int as a row
    // height means that adding up even two rows goes beyond int, so positions must not be summed
    // in that type.
    const std::function<void()> shapes[] = {
        [&] { grid->setColWidth(everyLine, 2'000'000'000); },
        [&] { grid->setRowHeight(everyLine, 2'147'483'647); },
        [&] { grid->setColWidth(everyLine, 0); },
        [&] { grid->setRows(1); },
        [&] { grid->setCols(0); },
        [&] { grid->setRows(0); },
    };
    for (const auto& shape : shapes) {
        shape();
        picture();
        user::drag("grid", 3000, 3000);
        user::press("Ctrl+End");
        user::press("PageUp");
        // Still holds for an empty grid, where Row is -1 and Rows is 0.
        EXPECT_LT(grid->Row(), grid->Rows());
        EXPECT_LT(grid->Col(), grid->Cols());
    }
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
}

TEST_F(GridView, AHandlerMayReleaseTheGrid)
{
    // Watches without owning, so it can tell whether the grid is really gone.
    const std::weak_ptr<FlexGrid> watched = grid;
    // Drops both the window's hold and the fixture's while the grid is still raising this event.
    // The rest of the click must cope with that, and nothing may keep the grid alive afterwards.
    grid->EnterCell.connect([&] {
        stage.window().remove(*grid);
        grid.reset();
    });
    user::click("grid", Cell{2, 2});
    user::wait({});
    EXPECT_TRUE(watched.expired());
}

TEST_F(GridView, DragsDataToAnotherGrid)
{
    const auto target = show("target");
    target->editStyle().OLEDropMode = DropMode::Manual;
    // The drag starts from within the press. The current cell has moved by then, so Text is that
    // of the pressed cell.
    grid->MouseDown.connect([&](auto...) { grid->OLEDrag(); });
    grid->OLEStartDrag.connect([](FlexGrid::Data& data, int& allowed) {
        // Offers the format without its data, which OLESetData supplies when it is asked for.
        data->SetData(std::nullopt, DataObject::textFormat);
        allowed = effect::copy | effect::move;
    });
    grid->OLESetData.connect([&](FlexGrid::Data& data, std::int16_t& format) { data->SetData(grid->Text(), format); });
    grid->OLECompleteDrag.connect([&](int& done) { events.push_back("done " + std::to_string(done)); });
    target->OLEDragOver.connect([&](auto&, int& wish, auto&, auto&, float, float, DragState&) {
        // Refuses column 1 and leaves the proposed effect as it is elsewhere.
        wish = target->MouseCol() == 1 ? effect::none : wish;
    });
    target->OLEDragDrop.connect([&](FlexGrid::Data& data, int& done, auto...) {
        target->setTextMatrix(target->MouseRow(), target->MouseCol(), toString(data->GetData(1)));
        done = effect::move;
    });
    record(*grid, {"OLEGiveFeedback", "Click"});

    stroke(at({1, 2}), at(*target, {4, 3}));
    EXPECT_EQ(target->TextMatrix(4, 3), "c8");
    // The source learns the effect that the target set, here a move. A press that became a drag
    // ends without a Click.
    EXPECT_THAT(takeEvents(), ElementsAre("OLEGiveFeedback", "done 2"));

    stroke(at({1, 2}), at(*target, {4, 1}));
    // c25 is the cell's own text (4 * 6 + 1), so nothing was written.
    EXPECT_EQ(target->TextMatrix(4, 1), "c25") << "refused by the target";
    EXPECT_THAT(takeEvents(), ElementsAre("OLEGiveFeedback", "done 0"));

    stroke(at({1, 2}), {-50, -50});
    EXPECT_THAT(takeEvents(), testing::Contains("done 0").Times(1)) << "left to a desktop that takes nothing";
}

TEST_F(GridView, TakesDropsFromOtherProgramsOnlyWhenAsked)
{
    grid->OLEDragDrop.connect(
        [&](FlexGrid::Data& data, auto...) { events.push_back(toString(data->Files()->Item(1))); });
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/scans/1.tif")});
    for (const DropMode mode : {DropMode::None, DropMode::Manual}) {
        grid->editStyle().OLEDropMode = mode;
        // Built by hand, as if the drag came from outside; both events point to mime, which must
        // outlive them.
        QDragEnterEvent enter(at({2, 2}), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QDropEvent drop(at({2, 2}), Qt::CopyAction, &mime, {}, {});
        QCoreApplication::sendEvent(window(), &enter);
        // The drop follows only an accepted enter. With DropMode::None it is not sent and stays
        // unaccepted.
        if (enter.isAccepted())
            QCoreApplication::sendEvent(window(), &drop);
        EXPECT_EQ(drop.isAccepted(), mode == DropMode::Manual);
    }
    // One entry, from the Manual round; Item counts files from 1.
    EXPECT_THAT(events, ElementsAre("/scans/1.tif"));
}

} // namespace
} // namespace qpx::grid
