#pragma once

#include "common/search_control.h"
#include "searchui/searches.h"

namespace qpx::searchui {

/// "QPXSearchUI.CtlSearch": finds patients, persons and care providers, and adds them.
///
/// A page sets XMLExecuteObject, the session values, SearchType, ServerName and loadMutex, in this order.
class CtlSearch : public common::SearchControl {
public:
    CtlSearch();

    const TypeInfo& type() const override;

    Mode SearchType() const { return iSearchType; }
    void setSearchType(Mode mode);
    void setServerName(std::string name);
    void LoadGenderList();
    /// The chosen gender's identifier, or else the default gender's.
    std::string GetGenderID() const;

    void cmdSearch_Click();
    /// The number of rows found; -1 if the user declined to search without criteria, and 0 after an error.
    Variant GoSearch();
    void ClearEntryScreen();

    /// The first seven cells of the current row, or no array after an error.
    Variant GetSelected();
    Array GetSelectedPerson();
    Array GetSelectedProvider() const;

    /// The Search button and Add do nothing until the page sets this.
    bool bLoadMutex = false;

    Event<> AfterSearchPatient;
    Event<> AfterSearch;
    Event<> SelectedPatient;
    Event<> SelectedPerson;
    Event<> SelectedProvider;
    Event<> DblClkPatient;
    Event<> DblClkPerson;
    Event<> DblClkProvider;
    Event<> ChangedType;
    Event<> MsgBoxHappened;
    Event<> MsgBoxOver;

private:
    friend class Registration;

    struct Outcome {
        enum { Completed, Declined, Failed } status;
        std::int32_t rowCount = 0;
    };

    struct SessionInfo {
        Variant SiteID;
        Variant UserID;
        Variant SessionID;
    };

    void resized() override;

    void enterMode(Mode mode);
    void loadProviderLists();
    void dropResults();

    Outcome searchIntoGrid();
    void showResults(data::Recordset& found);
    void searchForUser(std::initializer_list<forms::TextBox*> checkedFields);
    void UserControl_KeyPress(std::int16_t& key);
    bool enterConfirmsRow() const;

    void grdResults_RowColChange();
    void grdResults_DblClick();

    SearchForm form_;
    common::CallObject oXMLExecute;
    common::GenderList genders_{form_.cmbGender};
    Messages messages_{MsgBoxHappened, MsgBoxOver};
    Searches searches_{form_, genders_, oXMLExecute, messages_};

    Mode iSearchType = Mode::Unset;
    std::string sServerName = "http://localhost";
    std::int16_t iDefaultGenderID = 0;
    /// The grid shows persons, and the one that the page asks for is to become a patient.
    bool vChangeToPatient = false;
    SessionInfo vSessionInfo;
    /// The criteria that the grid's rows answer. There are none unless the last search filled it to the end.
    std::vector<std::string> entriesOfResults_;
};

} // namespace qpx::searchui
