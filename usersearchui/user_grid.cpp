#include "usersearchui/user_grid.h"

#include "common/date_text.h"
#include "common/grid_rows.h"
#include "common/ssn.h"
#include "usersearchui/entry_form.h"

namespace qpx::usersearchui {

using forms::Color;
using forms::Twips;

namespace {

/// The flag is hidden, so each heading stands one column before its cells.
enum Column : int { ProviderFlag, UserName, FirstName, MiddleName, LastName, Ssn, Sex, BirthDate, UserId, ColumnCount };

struct Heading {
    const char* caption;
    /// What the column gets beyond an equal share.
    Twips extraWidth = 0;
};

/// The sex is a letter or two, and gives up the room that the names and a whole SSN need.
constexpr Heading headings[] = {
    {"UserName", 75}, {"FirstName", 75}, {"MiddleName", 75}, {"LastName", 150}, {"SSN", 150},
    {"Sex", -525},    {"DOB"},           {"UserID"},
};
constexpr Twips widthOutsideColumns = 150;
constexpr Color headingBackground{0x00B4B5B4};

struct Colours {
    Color text;
    Color background;
};

constexpr Colours plain{Color::WindowText, Color::WindowBackground};
constexpr Colours selected{Color::WindowText, Color{0x00B3ACBF}};
constexpr Colours greyed{Color{0x00B1B1B1}, Color::White};

grid::FlexGrid& addGrid(forms::Container& surface, const char* name, const forms::Rect& bounds, int cols)
{
    auto& grid = surface.add<grid::FlexGrid>(name, bounds);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(cols);
    grid::Style& style = grid.editStyle();
    style.Appearance = grid::Look::Flat;
    style.FocusRect = grid::FocusMark::None;
    style.FillStyle = grid::Fill::Selection;
    return grid;
}

void colourSelection(grid::Model& grid, Colours colours)
{
    grid.editStyle().ForeColorSel = colours.text;
    grid.editStyle().BackColorSel = colours.background;
}

void colourSelectedCells(grid::Model& grid, Colours colours)
{
    grid.setCellForeColor(colours.text);
    grid.setCellBackColor(colours.background);
}

void writeUser(grid::Model& grid, int row, const data::Recordset& user, const common::GenderList& genders)
{
    const auto write = [&](Column col, std::string text) { grid.setTextMatrix(row, col, std::move(text)); };
    write(ProviderFlag, toString(user.value("CareProviderFlag")));
    write(UserName, toString(user.value("UserName")));
    write(FirstName, toStringOrEmpty(user.value("FirstName")));
    write(MiddleName, toStringOrEmpty(user.value("MiddleName")));
    write(LastName, toStringOrEmpty(user.value("LastName")));
    write(Ssn, user.value("SSN").isNull() ? common::unknownSsn : toString(user.value("SSN")));
    write(Sex, genders.standardName(user.value("GenderID")));
    write(BirthDate, common::dateText(user.value("DateOfBirth")));
    write(UserId, toStringOrEmpty(user.value("UserID")));
}

bool isSelectable(const grid::Model& grid, int row)
{
    return grid.TextMatrix(row, ProviderFlag) == "0";
}

} // namespace

UserGrid::UserGrid(forms::Container& surface)
    : grdUser(addGrid(surface, "grdUser", {120, 1680, 8895, 2655}, ColumnCount)),
      grdTitle(addGrid(surface, "grdTitle", {120, 1440, 8895, 255}, std::size(headings)))
{
    grdUser.setFont(EntryForm::font());
    grid::Style& style = grdUser.editStyle();
    style.SelectionMode = grid::Selecting::ByRow;
    style.BackColorBkg = Color::WindowBackground;
    style.ScrollBars = grid::Bars::Vertical;
    style.ScrollTrack = true;
    colourSelection(grdUser, {Color::ButtonText, Color::White});

    FormatGridColumns();
    SetGridHeadings();
    // The headings would not follow if a key scrolled the cells sideways.
    grdUser.Scroll.connect([this] { grdUser.setLeftCol(0); });
}

void UserGrid::FormatGridColumns()
{
    const Twips share = toLong(static_cast<double>(grdUser.width() - widthOutsideColumns) / std::size(headings));
    grdUser.setColWidth(ProviderFlag, 0);
    for (int col = UserName; col < ColumnCount; ++col) {
        grdUser.setColWidth(col, share + headings[col - 1].extraWidth);
        grdTitle.setColWidth(col - 1, grdUser.ColWidth(col));
    }
    for (grid::FlexGrid* grid : {&grdUser, &grdTitle})
        grid->setColAlignment(grid::everyLine, grid::Alignment::LeftCenter);
}

void UserGrid::SetGridHeadings()
{
    grdTitle.setRows(1);
    grdTitle.setTop(grdUser.top() - grdTitle.height());
    grdTitle.setTabStop(false);
    grdTitle.setFont({.bold = true});
    grid::Style& style = grdTitle.editStyle();
    style.GridColor = Color::Black;
    style.BackColorBkg = headingBackground;
    style.HighLight = grid::Highlighting::Never;
    style.ScrollBars = grid::Bars::None;

    for (int col = 0; col < grdTitle.Cols(); ++col) {
        grdTitle.setCol(col);
        grdTitle.setText(headings[col].caption);
        grdTitle.setCellBackColor(headingBackground);
    }
}

void UserGrid::show(data::Recordset& users, const common::GenderList& genders)
{
    grdUser.setRows(users.RecordCount());
    grdUser.scrollTo({0, 0});
    grdUser.select({0, 0}, {grdUser.Rows() - 1, grdUser.Cols() - 1});
    colourSelectedCells(grdUser, plain);
    colourSelection(grdUser, selected);

    for (int row = 0; !users.eof() && !users.bof(); users.MoveNext(), ++row) {
        writeUser(grdUser, row, users, genders);
        if (common::isFlagged(users.value("CareProviderFlag"))) {
            common::selectWholeRow(grdUser, row);
            colourSelectedCells(grdUser, greyed);
            colourSelection(grdUser, greyed);
        }
    }
}

bool UserGrid::selectFirstSelectable()
{
    for (int row = 0; row < grdUser.Rows() - 1; ++row) {
        if (isSelectable(grdUser, row)) {
            common::selectWholeRow(grdUser, row);
            colourSelection(grdUser, selected);
            grdUser.reveal({row, UserName});
            return true;
        }
    }
    return false;
}

bool UserGrid::selectCurrent()
{
    common::selectWholeRow(grdUser, grdUser.Row());
    const bool selectable = isSelectable(grdUser, grdUser.Row());
    colourSelection(grdUser, selectable ? selected : greyed);
    return selectable;
}

bool UserGrid::greyIfCareProvider()
{
    if (isSelectable(grdUser, grdUser.Row()))
        return false;
    colourSelection(grdUser, greyed);
    return true;
}

Twips UserGrid::heightShowingEveryRow() const
{
    return grdUser.rowAxis().length({0, grdUser.Rows() - 1}) + 2 * grdUser.viewport().border;
}

bool UserGrid::sortByClickedHeading()
{
    const int col = grdTitle.Col() + 1;
    grdUser.setCol(col);
    if (col == BirthDate) {
        common::sortRowsBy(grdUser, [this](int row) {
            const auto date = Date::parse(grdUser.TextMatrix(row, BirthDate));
            return std::pair(!date, date); // Users without a birth date go last.
        });
    } else {
        grdUser.Sort(col == UserId ? grid::SortOrder::NumericAscending : grid::SortOrder::TextAscending);
    }
    return selectFirstSelectable();
}

} // namespace qpx::usersearchui
