#include "searchui/ctl_search.h"

#include "common/entry_fields.h"
#include "common/grid_rows.h"
#include "platform/system/clock.h"
#include "searchui/columns.h"
#include "searchui/entry_checks.h"
#include "searchui/result_rows.h"
#include "searchui/sorting.h"

namespace qpx::searchui {

namespace {

constexpr int selectedCellCount = 7;

forms::Container& withFormFont(forms::Container& surface)
{
    surface.setFont({.name = "Arial", .size = 9});
    return surface;
}

void appendNames(forms::ComboBox& list, data::Recordset& rows, std::string_view field)
{
    for (; !rows.eof(); rows.MoveNext())
        list.addItem(toString(rows.value(field)));
}

void serveWaitingEvents()
{
    system::clock().wait(system::Milliseconds::zero());
}

/// The mode that a let leaves the control in: the choice settles on persons.
Mode settled(Mode mode)
{
    return mode == Mode::Choice ? Mode::Person : mode;
}

} // namespace

CtlSearch::CtlSearch() : SearchControl(SearchForm::designSize), form_(withFormFont(*this))
{
    grid::FlexGrid& grid = form_.grdResults;
    setUpGrid(grid);
    offerSortOrders(form_);
    guardEntryFields(form_, messages_);

    const auto extendOverRow = [&grid](auto&&...) {
        grid.setRow(grid.RowSel());
        grid.setColSel(grid.Cols() - 1);
    };
    grid.KeyUp.connect(extendOverRow);
    grid.MouseUp.connect(extendOverRow);
    grid.RowColChange.connect([this] { grdResults_RowColChange(); });
    grid.GotFocus.connect([this] { grdResults_RowColChange(); });
    grid.DblClick.connect([this] { grdResults_DblClick(); });

    for (const auto& [option, mode] : {std::pair(&form_.rdoPatient, Mode::Patient), {&form_.rdoPerson, Mode::Person}}) {
        option->Click.connect([this, chosen = mode] {
            setSearchType(chosen);
            dropResults();
        });
    }

    form_.cmdSearch.Click.connect([this] { cmdSearch_Click(); });
    setKeyPreview(true);
    KeyPress.connect([this](std::int16_t& key) { UserControl_KeyPress(key); });
}

void CtlSearch::resized()
{
    form_.fitGridTo(height());
}

// Modes and lookups.

void CtlSearch::setSearchType(Mode mode)
{
    // The rows of the mode that is left would stand under the new mode's headings, and a double click on one would
    // hand the page a patient's identifier as a care provider's, or the reverse. A page that sets the mode the control
    // is already in, or offers the choice again while it is on persons, keeps what the user found.
    const bool leaves = settled(mode) != settled(iSearchType);
    iSearchType = mode;
    if (leaves)
        dropResults();
    if (mode == Mode::Choice) {
        form_.frameChoice.setVisible(true);
        setSearchType(Mode::Person);
    } else {
        enterMode(mode);
    }
    form_.showCount(0);
    searches_.counts = {};
    ChangedType();
}

void CtlSearch::enterMode(Mode mode)
{
    form_.showFieldsOf(mode);
    layOutColumns(form_.grdResults, mode);
    // An option that was not yet chosen sets the mode once more, and empties the grid.
    if (mode == Mode::Patient)
        form_.rdoPatient.choose();
    else if (mode == Mode::Person)
        form_.rdoPerson.choose();

    if (mode == Mode::CareProvider)
        loadProviderLists();
    else
        addBalanceColumns(form_.grdResults);
}

void CtlSearch::loadProviderLists()
{
    const auto types = oXMLExecute.fetch("QPXBillCareProvider.ICareProvider", "GetAllCareProviderType");
    form_.cmbCareProviderType.clear();
    form_.cmbCareProviderType.addItem("");
    appendNames(form_.cmbCareProviderType, *types, "CareProviderTypeDesc");

    const auto suffixes = oXMLExecute.lookUp("Suffixes");
    form_.cmbSuffix.clear();
    appendNames(form_.cmbSuffix, *suffixes, "LocalName");
}

void CtlSearch::setServerName(std::string name)
{
    sServerName = std::move(name);
    LoadGenderList();
    form_.cmdSearch.setEnabled(true);
}

void CtlSearch::LoadGenderList()
{
    genders_.load(oXMLExecute);
    iDefaultGenderID = genders_.defaultId().value_or(iDefaultGenderID);
}

std::string CtlSearch::GetGenderID() const
{
    return genders_.chosenId().value_or(std::to_string(iDefaultGenderID));
}

void CtlSearch::ClearEntryScreen()
{
    form_.clear();
    vChangeToPatient = false;
    searches_.counts = {};
    dropResults();
}

void CtlSearch::dropResults()
{
    form_.grdResults.setRows(1);
    // As after a search that found nobody: a double click on the headings alone would confirm them as a record.
    form_.grdResults.setEnabled(false);
    form_.enableSorting(false);
}

// Searching.

void CtlSearch::cmdSearch_Click()
{
    if (bLoadMutex)
        searchForUser({&form_.txtSSSN, &form_.txtDOB, &form_.txtHomePhone, &form_.txtWorkPhone, &form_.txtPatientID});
}

void CtlSearch::UserControl_KeyPress(std::int16_t& key)
{
    if (key != forms::key::enter || !form_.cmdSearch.enabled())
        return;
    key = 0;
    if (enterConfirmsRow())
        grdResults_DblClick();
    else
        searchForUser({&form_.txtDOB, &form_.txtHomePhone, &form_.txtWorkPhone, &form_.txtPatientID});
}

/// Whoever has typed another name, or has tabbed to the Search button, wants a new search. The row that the last one
/// left selected would be the wrong patient.
bool CtlSearch::enterConfirmsRow() const
{
    if (!searches_.counts.any() || form_.cmdSearch.hasFocus())
        return false;
    return form_.grdResults.hasFocus() || form_.entries() == entriesOfResults_;
}

void CtlSearch::searchForUser(std::initializer_list<forms::TextBox*> checkedFields)
{
    if (!common::passChecks(checkedFields))
        return;
    if (const Outcome outcome = searchIntoGrid(); outcome.status == Outcome::Completed && outcome.rowCount == 0)
        messages_.show("No matches found");
}

Variant CtlSearch::GoSearch()
{
    const Outcome outcome = searchIntoGrid();
    switch (outcome.status) {
    case Outcome::Declined: return std::int16_t{-1};
    case Outcome::Failed: return std::int16_t{0};
    case Outcome::Completed: break;
    }
    return outcome.rowCount;
}

CtlSearch::Outcome CtlSearch::searchIntoGrid()
{
    const forms::ScreenPointer busy(forms::Pointer::Hourglass);
    try {
        vChangeToPatient = false;
        searches_.counts = {};
        entriesOfResults_.clear();
        // This brings the SSN into the form that the server keeps. One that is refused is searched for as typed.
        common::passChecks({&form_.txtSSSN});

        const auto found = searches_.run(iSearchType);
        if (!found) {
            form_.enableSorting(false);
            return {Outcome::Declined};
        }
        showResults(*found);
        entriesOfResults_ = form_.entries();
        AfterSearchPatient();
        serveWaitingEvents();
        AfterSearch();
        serveWaitingEvents();
        form_.showCount(found->RecordCount());
        return {Outcome::Completed, found->RecordCount()};
    } catch (...) {
        messages_.show(common::errorMessage(Error::current(), "Search Error Number: "));
        return {Outcome::Failed};
    }
}

void CtlSearch::showResults(data::Recordset& found)
{
    grid::FlexGrid& grid = form_.grdResults;
    const int count = found.RecordCount();
    // A page may search patients without ever setting a mode.
    if (iSearchType != Mode::CareProvider && grid.Cols() <= column::TotalCredit)
        addBalanceColumns(grid);
    fitNameColumns(grid, iSearchType, count);
    grid.setRows(1);
    grid.setRows(count + 1);
    grid.setEnabled(count > 0);
    form_.enableSorting(count > 0);

    for (int row = 1; !found.eof() && !found.bof(); found.MoveNext())
        writeResultRow(grid, row++, iSearchType, found, genders_);

    if (searches_.counts.any()) {
        grid.setFocus();
        common::selectWholeRow(grid, 1);
        grid.scrollTo({1, 0});
    }
}

// The chosen row.

void CtlSearch::grdResults_RowColChange()
{
    switch (iSearchType) {
    case Mode::Person: return SelectedPerson();
    case Mode::CareProvider: return SelectedProvider();
    default: return SelectedPatient();
    }
}

void CtlSearch::grdResults_DblClick()
{
    switch (iSearchType) {
    // Pages have always received these two the other way round, and listen accordingly.
    case Mode::Person: return DblClkProvider();
    case Mode::CareProvider: return DblClkPerson();
    default: return DblClkPatient();
    }
}

Variant CtlSearch::GetSelected()
{
    const Array cells = iSearchType == Mode::CareProvider ? GetSelectedProvider() : GetSelectedPerson();
    return cells.rank() > 0 ? Variant(cells) : Variant();
}

Array CtlSearch::GetSelectedPerson()
{
    constexpr auto demographics = "QPXRegDemographics.IDemographics";
    try {
        auto cells = common::currentCells(form_.grdResults, selectedCellCount);
        if (vChangeToPatient) {
            Variant& identifier = cells[column::Identifier];
            oXMLExecute.call(demographics, "MakePersonIntoPatient", identifier, inOut(vSessionInfo.UserID));
            identifier = toString(oXMLExecute.call(demographics, "GetPatientIDString", identifier));
        }
        return Array(std::move(cells));
    } catch (...) {
        messages_.show(common::errorMessage(Error::current()));
        return {};
    }
}

Array CtlSearch::GetSelectedProvider() const
{
    return Array(common::currentCells(form_.grdResults, selectedCellCount));
}

} // namespace qpx::searchui
