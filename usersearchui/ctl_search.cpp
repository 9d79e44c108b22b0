#include "usersearchui/ctl_search.h"

#include "common/entry_fields.h"
#include "common/grid_rows.h"
#include "platform/forms/dialogs.h"
#include "usersearchui/new_user.h"

#include <algorithm>

namespace qpx::usersearchui {

namespace {

constexpr forms::Size designSize{9165, 4515};
constexpr forms::Color background{0x00E4EAEF};
/// The headings, and the room above and below the grids.
constexpr forms::Twips gridSurroundings = 400;

forms::Container& withBackground(forms::Container& surface)
{
    surface.setBackColor(background);
    return surface;
}

} // namespace

CtlSearch::CtlSearch() : SearchControl(designSize), form_(withBackground(*this))
{
    GotFocus.connect([this] { form_.txtUserID.setFocus(); });
    users_.grdUser.MouseDown.connect([this](auto&&...) { announceCurrentRow(); });
    // The arrow keys move the current row too, and must not make a care provider the choice either.
    users_.grdUser.KeyUp.connect([this](auto&&...) { announceCurrentRow(); });
    users_.grdUser.DblClick.connect([this] {
        if (announceCurrentRow())
            SelectedUser();
    });
    users_.grdTitle.Click.connect([this] {
        if (!users_.sortByClickedHeading())
            withdrawCareProvider();
    });
}

void CtlSearch::initProperties()
{
    setFont(ambientFont());
}

forms::Twips CtlSearch::heightBesideGrid() const
{
    return form_.txtDOB.top() + form_.txtLName.height() + gridSurroundings;
}

forms::Twips CtlSearch::HeightToDisplayAll() const
{
    return heightBesideGrid() + users_.heightShowingEveryRow();
}

void CtlSearch::resized()
{
    // The grid ends just above the control's bottom, and has no height when the control ends above it: rows that lay
    // beyond the edge could never be scrolled into view.
    users_.grdUser.setHeight(std::max(height() - heightBesideGrid(), 0));
}

void CtlSearch::setServerName(std::string name)
{
    sServerName = std::move(name);
    LoadGenderList();
}

data::RecordsetPtr CtlSearch::SearchUser()
{
    std::string gender = genders_.chosenId().value_or("");
    std::string reservedText;
    std::int16_t reservedNumber = 0;
    const auto users = XMLExecuteObject.fetch(
        "QPXUserSearch.QPXSearch", "SearchUserWithCareProviderFlag", form_.txtUserID.text(), form_.txtFName.text(),
        form_.txtMName.text(), form_.txtLName.text(), form_.GetSSN(), form_.GetDOB(), inOut(gender),
        inOut(reservedText), toVariant(form_.chkUserEnabled.value()), inOut(reservedNumber));
    users->setSort("UserName");
    lUserCount = users->RecordCount();
    return users;
}

void CtlSearch::StartSearchUser()
{
    try {
        lUserCount = 0;
        if (!common::passChecks({&form_.txtDOB, &form_.txtSSN}))
            return;
        showUsers(*SearchUser());
        AfterSearchUser();
    } catch (...) {
        forms::showMessage(common::errorMessage(Error::current()), libraryName);
    }
}

void CtlSearch::showUsers(data::Recordset& users)
{
    if (users.RecordCount() == 0) {
        forms::showMessage("No Matches Found", libraryName);
        common::returnTo(form_.txtUserID);
        return;
    }
    users_.show(users, genders_);
    if (users_.selectFirstSelectable())
        EnableSelect();
    else
        withdrawCareProvider();
}

void CtlSearch::withdrawCareProvider()
{
    // With nobody preselected, the current row can hold a care provider while the page still offers the user that it
    // held before. Rows that no search has just found are not announced, as with the mouse.
    if (lUserCount > 0 && users_.greyIfCareProvider())
        DisableSelect();
}

bool CtlSearch::announceCurrentRow()
{
    // The rows of an earlier search stay on view after one that found nobody.
    if (lUserCount == 0)
        return false;
    const bool selectable = users_.selectCurrent();
    (selectable ? EnableSelect : DisableSelect)();
    return selectable;
}

Array CtlSearch::GetSelectedUser() const
{
    return Array(common::currentCells(users_.grdUser, users_.grdUser.Cols()));
}

void CtlSearch::AddNew()
{
    if (auto userId = addUser(form_, genders_, XMLExecuteObject)) {
        addedUser_ = *std::move(userId);
        AddedUser();
    }
}

} // namespace qpx::usersearchui
