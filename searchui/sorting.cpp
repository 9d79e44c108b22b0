/*
 * Fills the sort lists and sorts the result grid when an entry is clicked. Each list is backed by
 * a constant table whose rows give a caption, a sort function and a range of columns, and the
 * clicked position is the index into that table. sortResults selects the columns, runs the
 * function and then selects the first result, so the sort functions depend on the selection made
 * just before.
 */
#include "searchui/sorting.h"

#include "common/grid_rows.h"
#include "common/ssn.h"
#include "platform/automation/text.h"
#include "searchui/columns.h"

#include <span>

namespace qpx::searchui {

namespace {

// Each of these sorts the grid by its selected columns.

void byText(grid::Model& grid)
{
    grid.Sort(grid::SortOrder::TextAscending);
}

void byNumber(grid::Model& grid)
{
    // By number 9 comes before 10, whereas a text sort would put 10 first.
    grid.Sort(grid::SortOrder::NumericAscending);
}

/// "Unknown" comes first.
void bySsn(grid::Model& grid)
{
    // Pairs compare their first part first, and false sorts before true, so the unknown ones lead
    // and the rest follow in the order of their texts.
    common::sortRowsBy(grid, [&](int row) {
        const std::string ssn = text::upper(text::trim(grid.TextMatrix(row, grid.Col())));
        return std::pair(!text::equalsIgnoringCase(ssn, common::unknownSsn), ssn);
    });
}

/// People without a birth date come first, by the text of their identifiers, and texts that are no date last.
void byBirthDate(grid::Model& grid)
{
    // The order of these names is the order of the groups in the grid.
    enum class Group { Undated, Dated, Unreadable };
    struct Key {
        Group group;
        Date date = {};
        std::string_view identifier = {};

        // Compares the members in the order they are declared: group, then date, then identifier.
        // Reordering them would change the sort.
        auto operator<=>(const Key&) const = default;
    };

    common::sortRowsBy(grid, [&](int row) {
        const std::string cell = text::trim(grid.TextMatrix(row, grid.Col()));
        if (cell.empty())
            return Key{.group = Group::Undated, .identifier = grid.TextMatrix(row, column::Identifier)};
        const auto date = Date::parse(cell);
        // Dated rows leave the identifier empty, so two people born on the same day have equal
        // keys.
        return date ? Key{Group::Dated, *date} : Key{Group::Unreadable};
    });
}

// An entry that names one column sorts by that column alone, because lastColumn falls back to
// firstColumn. The fallback needs firstColumn to be declared first.
struct Order {
    const char* caption;
    void (*sort)(grid::Model&);
    int firstColumn;
    int lastColumn = firstColumn;
};

// The position of a row here is its position in the list, so entries can be moved freely as long
// as both come from this table.
constexpr Order patientOrders[] = {
    {"DOB", byBirthDate, column::BirthDate},
    {"First Name", byText, column::FirstName},
    {"Last Name", byText, column::LastName},
    {"Middle Name", byText, column::MiddleName},
    {"Name", byText, column::LastName, column::MiddleName},
    {"OtherID", byText, column::OtherId},
    {"PatientID", byNumber, column::Identifier},
    {"Sex", byText, column::Sex},
    {"SSN", bySsn, column::Ssn},
};

constexpr Order personOrders[] = {
    {"DOB", byBirthDate, column::BirthDate},
    {"First Name", byText, column::FirstName},
    {"Last Name", byText, column::LastName},
    {"Middle Name", byText, column::MiddleName},
    {"Name", byText, column::LastName, column::MiddleName},
    {"PersonID", byNumber, column::Identifier},
    {"Sex", byText, column::Sex},
    {"SSN", bySsn, column::Ssn},
};

// Suffix, type, SSN, sex and birth date use the provider columns, and sorting by name here reaches
// as far as the suffix.
constexpr Order providerOrders[] = {
    {"DOB", byBirthDate, provider_column::BirthDate},
    {"First Name", byText, column::FirstName},
    {"Last Name", byText, column::LastName},
    {"Middle Name", byText, column::MiddleName},
    {"Name", byText, column::LastName, provider_column::Suffix},
    {"Provider ID", byNumber, column::Identifier},
    {"Provider Type", byText, provider_column::Type},
    {"Sex", byText, provider_column::Sex},
    {"SSN", bySsn, provider_column::Ssn},
    {"Suffix", byText, provider_column::Suffix},
};

void sortResults(grid::Model& grid, const Order& order)
{
    grid.setCol(order.firstColumn);
    grid.setColSel(order.lastColumn);
    order.sort(grid);
    // Row 0 is not a result, so with one row or none there is nothing to select.
    if (grid.Rows() <= 1)
        return;

    // Must be read before the selection below moves the current cell. As setCol has just moved to
    // the first sort column, this is the case when sorting by identifier with row 1 current.
    const bool staysPut = grid.currentCell() == grid::Cell{1, column::Identifier};
    grid.setTopRow(1);
    common::selectWholeRow(grid, 1);
    // The page must hear that someone else is selected, even though the current cell has not moved.
    if (staysPut)
        grid.RowColChange();
}

void offer(forms::ComboBox& list, std::span<const Order> orders, grid::Model& grid)
{
    for (const Order& order : orders)
        list.addItem(order.caption);
    // The handler keeps references to the list and the grid, so both must live as long as it can
    // be called. The span points into a constant table that lasts for the whole program.
    list.Click.connect([&list, orders, &grid] {
        if (list.listIndex() != forms::ComboBox::noItem)
            sortResults(grid, orders[list.listIndex()]);
    });
}

} // namespace

// To be called once per form: a second call would append the captions again, and the tenth entry
// of the patient list would index past its nine orders.
void offerSortOrders(SearchForm& form)
{
    offer(form.cmbSort, patientOrders, form.grdResults);
    offer(form.cmbSort2, personOrders, form.grdResults);
    offer(form.cmbSortProvider, providerOrders, form.grdResults);
}

} // namespace qpx::searchui
