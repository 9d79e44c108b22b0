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
