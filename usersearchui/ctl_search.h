#pragma once

#include "common/search_control.h"
#include "usersearchui/entry_form.h"
#include "usersearchui/user_grid.h"

namespace qpx::usersearchui {

/// "QPXUserSearchUI.CtlSearch": finds, selects and adds staff users. The buttons for it are the page's.
///
/// A page sets XMLExecuteObject and then ServerName.
class CtlSearch : public common::SearchControl {
public:
    CtlSearch();

    const TypeInfo& type() const override;

    void setServerName(std::string name);
    void LoadGenderList() { genders_.load(XMLExecuteObject); }

    /// Searches by the entry fields as they stand, and leaves the grid alone.
    data::RecordsetPtr SearchUser();
    /// Checks the fields, searches and shows the result. An error is shown to the user.
    void StartSearchUser();
    Array GetSelectedUser() const;
    /// The control's height at which the grid shows every row whole, with no scroll bar. Besides the rows below the
    /// grid's top, it counts the grid's border and the margin that the control keeps under the grid.
    forms::Twips HeightToDisplayAll() const;
    void AddNew();

    Event<> AfterSearchUser;
    Event<> SelectedUser;
    Event<> AddedUser;
    Event<> EnableSelect;
    Event<> DisableSelect;
    /// Never raised, but pages listen to it.
    Event<std::int32_t&> AfterSearch;

private:
    void initProperties() override;
    void resized() override;
    /// What the control's height holds besides the grid: the fields and headings above it, and a margin below.
    forms::Twips heightBesideGrid() const;

    void showUsers(data::Recordset& users);
    /// Whether the current row is a user who can be selected.
    bool announceCurrentRow();
    /// Tells the page that the current row may not be chosen, if it holds a care provider.
    void withdrawCareProvider();

    EntryForm form_;
    UserGrid users_{*this};
    common::CallObject XMLExecuteObject;
    common::GenderList genders_{form_.CmbGender};

    std::string sServerName;
    std::int32_t lUserCount = 0;
    /// Kept for the page.
    Variant ActiveUser;
    Variant addedUser_;
};

} // namespace qpx::usersearchui
