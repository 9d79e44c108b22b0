/*
 * Lays out the result grid for each search mode from tables of headings and widths, whose order
 * must match the column enumerations. After the base layout, a change of mode rewrites the columns
 * whose meaning differs, the balance columns are added behind them, and the name columns are
 * fitted to the number of rows found. Nothing is remembered here: the grid itself carries what
 * earlier calls did.
 */
#include "searchui/columns.h"

#include <span>

namespace qpx::searchui {

using forms::Twips;
using grid::Alignment;

namespace {

struct Column {
    const char* heading;
    Twips width;
};

constexpr Column firstColumns[] = {
    {"PatientID", 1050}, {"LastName", 1725}, {"FirstName", 1725}, {"MiddleName", 1400}, {"SSN", 1300},
    {"Sex", 600},        {"DOB", 1200},      {"Other ID", 1200},  {"Home Phone", 1575}, {"Work Phone", 1575},
};

// The last column has no use for care providers, and its width of 0 hides it.
constexpr Column providerColumns[] = {
    {"ProviderID", 1050},         {"LastName", 1750}, {"FirstName", 1750}, {"MiddleName", 1500}, {"Suffix", 1500},
    {"Care Provider Type", 2415}, {"SSN", 1200},      {"Sex", 600},        {"DOB", 1575},        {"Work Phone", 0},
};

constexpr const char* balanceHeadings[] = {"Patient Balance", "Insurance Balance", "Total Credit"};
constexpr Twips balanceWidth = 1700;

constexpr int rowsInView = 11;
constexpr Twips rowHeight = 285;

// Widths of one name column. Both shrink together, so for patients the scroll bar gains 2 x 115 =
// 230 twips.
struct NameWidths {
    Twips usual;
    Twips besideScrollBar;
};

constexpr NameWidths patientNames{1725, 1610};
// Each is 600 twips wider than for patients, 1200 together, which is the width of the "Other ID"
// column that persons do not show.
constexpr NameWidths personNames{2325, 2210};
constexpr NameWidths providerNames{1750, 1630};

void setColumns(grid::Model& grid, std::span<const Column> columns, int firstColumn = 0)
{
    for (int col = firstColumn; const Column& each : columns) {
        grid.setTextMatrix(0, col, each.heading);
        grid.setColWidth(col, each.width);
        ++col;
    }
}

void setNameWidth(grid::Model& grid, Twips width)
{
    grid.setColWidth(column::LastName, width);
    grid.setColWidth(column::FirstName, width);
}

} // namespace

void setUpGrid(grid::Model& grid)
{
    grid::Style& style = grid.editStyle();
    style.SelectionMode = grid::Selecting::ByRow;
    style.AllowBigSelection = false;
    style.FocusRect = grid::FocusMark::None;
    style.BackColorBkg = forms::Color::WindowBackground;
    style.GridColorFixed = forms::Color::ButtonShadow;
    style.ScrollTrack = true;

    grid.setFixedCols(0);
    grid.setCols(std::size(firstColumns));
    grid.setRowHeightMin(rowHeight);
    // The alignment of all columns comes first; set after the next line, it would undo the centred
    // "Sex" column.
    grid.setColAlignment(grid::everyLine, Alignment::LeftCenter);
    grid.setColAlignment(column::Sex, Alignment::CenterCenter);
    setColumns(grid, firstColumns);
}

void layOutColumns(grid::Model& grid, Mode mode)
{
    if (mode == Mode::CareProvider) {
        setColumns(grid, providerColumns);
        // Column 5 is "Sex" in the other modes and may still be centred from there.
        grid.setColAlignment(provider_column::Type, Alignment::LeftCenter);
        return;
    }

    // Care-provider mode puts other fields into the columns after the middle name. Leaving it gives them back their
    // own headings, widths and alignment, or SSNs would stand under "Suffix" and birth dates under "SSN".
    setColumns(grid, std::span(firstColumns).subspan(column::MiddleName), column::MiddleName);
    grid.setColAlignment(column::Sex, Alignment::CenterCenter);

    const bool persons = mode == Mode::Person;
    grid.setTextMatrix(0, column::Identifier, persons ? "PersonID" : "PatientID");
    // This has to follow setColumns, which has just given the column its full width again.
    grid.setColWidth(column::OtherId, persons ? 0 : firstColumns[column::OtherId].width);
    fitNameColumns(grid, mode, 0);
}

void addBalanceColumns(grid::Model& grid)
{
    grid.setCols(column::TotalCredit + 1);
    grid.setColWidth(column::PatientBalance, balanceWidth);
    grid.setColWidth(column::InsuranceBalance, balanceWidth);
    for (int col = column::PatientBalance; const char* heading : balanceHeadings) {
        grid.setTextMatrix(0, col, heading);
        grid.setColAlignment(col, Alignment::RightCenter);
        // Cell alignment applies to the selected cell, so each heading is selected before it is
        // centred over its right-aligned column. The last heading stays selected.
        grid.select({0, col}, {0, col});
        grid.setCellAlignment(Alignment::CenterCenter);
        ++col;
    }
}

void fitNameColumns(grid::Model& grid, Mode mode, int rowCount)
{
    const auto fit = [&](NameWidths widths) {
        // The heading row is not counted: 11 found rows keep the usual width, and 12 get the
        // narrower one.
        setNameWidth(grid, rowCount > rowsInView ? widths.besideScrollBar : widths.usual);
    };
    switch (mode) {
    case Mode::Patient: return fit(patientNames);
    case Mode::Person: return fit(personNames);
    case Mode::CareProvider: return fit(providerNames);
    // In any other mode the widths stay as they are below 11 rows, and are never narrowed for a
    // scroll bar.
    default:
        if (rowCount >= rowsInView)
            setNameWidth(grid, patientNames.usual);
    }
}

} // namespace qpx::searchui
