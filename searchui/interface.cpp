// The members and events that pages see, in the order and under the identifiers that pages rely on.

#include "common/grid_rows.h"
#include "platform/automation/describe.h"
#include "platform/automation/text.h"
#include "searchui/ctl_search.h"
#include "searchui/entry_checks.h"
#include "searchui/entry_text.h"
#include "searchui/registration.h"
#include "searchui/result_rows.h"

namespace qpx::searchui {

namespace {

/// What a page writes into a field is neither checked nor reformatted until the user leaves the field.
void fill(forms::TextBox& field, const Variant& value)
{
    // The setters for names, phone numbers and OrgID come through here because they take a
    // Variant, which has to become text first. Those for SSN, DOB and NumMatches declare a string
    // parameter and set their text directly.
    field.setText(toString(value));
}

} // namespace

// Builds the table that maps each public name and identifier to a member, a method or a small
// adapter. The table is a function-local static: it is built on the first call and then shared by
// all instances, so no entry may capture a particular control; each one receives it as Self&. The
// get and let of one property carry the same identifier, as both ForeColor entries do with
// 0x68030015. Several names can lead to one target: bLoadMutex and loadMutex write the same flag,
// and GetSelectedPatient and GetSelectedPerson call the same method.
const TypeInfo& CtlSearch::type() const
{
    using Self = CtlSearch;
    using Text = const std::string&;
    using Value = const Variant&;

    // Makes the adapter for a count from a pointer to one member of Counts. GetPatientCount, for
    // example, is count(&Counts::lPatientCount). The static lambdas here capture nothing
    // themselves; what they return holds just the member pointer, so it stays valid for as long as
    // the table does.
    static constexpr auto count = [](std::int32_t Counts::*which) {
        // The count is read when the page calls, not when the table is built, so the page sees the
        // value that searches_ holds at that moment. The stated return type turns the 32-bit
        // number into a Variant.
        return [which](Self& self) -> Variant { return self.searches_.counts.*which; };
    };
    // Makes the adapter for SearchPatient, SearchPerson and SearchProvider. These hand the
    // recordset itself to the page. They call searches_ directly and do not pass through GoSearch,
    // whose result is a row count. The page picks the kind of search by the method it calls, and
    // iSearchType is not consulted here.
    static constexpr auto search = [](data::RecordsetPtr (Searches::*which)()) {
        // The parentheses around the member access are required, because a call binds more tightly
        // than the .* operator.
        return [which](Self& self) { return (self.searches_.*which)(); };
    };
    // Makes the getter for one of the three session values, chosen by a pointer to a member of
    // SessionInfo. A further session value needs a field there and one recall and one keep entry
    // in the table, both with the same identifier.
    static constexpr auto recall = [](Variant SessionInfo::*slot) {
        // The deduced return type is a plain Variant, so the page gets a copy and assigning to it
        // does not change the stored session value.
        return [slot](Self& self) { return self.vSessionInfo.*slot; };
    };
    // Makes the matching setter. The Variant is stored as the page gave it, with no check or
    // conversion. Registration reads UserID from here and turns it into text only when it calls
    // the server, so a page has to set it before it calls Add.
    static constexpr auto keep = [](Variant SessionInfo::*slot) {
        return [slot](Self& self, Value value) { self.vSessionInfo.*slot = value; };
    };
    // Computes a height from the search counts, whereas HeightToDisplayAll takes it from the grid
    // through bottomOfRows. It therefore follows the counts even if the grid's rows have been
    // changed since, as Registration does when it cuts the grid to one row.
    static constexpr auto requiredHeight = [](Self& self) -> Variant {
        const grid::FlexGrid& grid = self.form_.grdResults;
        const Counts& counts = self.searches_.counts;
        // The count is widened to double, which holds every 32-bit integer exactly. The product
        // below is then worked out in floating point, and a large count cannot overflow an
        // integer.
        const double rows = self.iSearchType == Mode::Patient ? counts.lPatientCount : counts.lPersonCount;
        // The height of row 0 stands for that of every row, so rows of differing heights are not
        // measured one by one. With the grid's top at 1200, a row height of 240 and 5 patients,
        // the result is 1200 + 5 * 240 = 2400.
        return grid.top() + rows * grid.RowHeight(0);
    };

    // clang-format off
    static const auto info = describe<Self>("QPXSearchUI.CtlSearch", "{F76B234F-0211-4C00-A2A0-6BD052471481}")
        .get("bLoadMutex", 0x4003000c, &Self::bLoadMutex)
        .let("bLoadMutex", 0x4003000c, &Self::bLoadMutex)
        .let("loadMutex", 0x6803001a, &Self::bLoadMutex, {byRef("bLoaded")})
        .get("ChangeToPatient", 0x68030019, &Self::vChangeToPatient)
        .get("SearchType", 0x68030018, &Self::SearchType)
        .let("SearchType", 0x68030018, &Self::setSearchType, {byRef("intSearchType")})
        .method("GetPatientCount", 0x6003001b, count(&Counts::lPatientCount))
        .method("GetProviderCount", 0x6003001c, count(&Counts::lProviderCount))
        .method("GetPersonCount", 0x6003001d, count(&Counts::lPersonCount))
        .method("GetSelected", 0x6003001e, &Self::GetSelected)
        .method("GetSelectedPatient", 0x6003001f, &Self::GetSelectedPerson)
        .method("GetSelectedPerson", 0x60030020, &Self::GetSelectedPerson)
        .method("GetSelectedProvider", 0x60030021, &Self::GetSelectedProvider)
        .let("ServerName", 0x68030017, &Self::setServerName, {byRef("vNewValue")})
        .get("ServerName", 0x68030017, &Self::sServerName)
        .method("SearchPatient", 0x60030022, search(&Searches::SearchPatient))
        .method("SearchPerson", 0x60030023, search(&Searches::SearchPerson))
        .method("SearchProvider", 0x60030024, search(&Searches::SearchProvider))
        .method("cmbSortProvider_Click", 0x60030027, [](Self& self) { self.form_.cmbSortProvider.Click(); })
        .method("cmdSearch_Click", 0x60030028, &Self::cmdSearch_Click)
        .method("GoSearch", 0x60030029, &Self::GoSearch)
        .method("NullHandler", 0x6003002a, [](Self&, Value value) { return NullHandler(value); }, {byRef("value")})
        .method("MoneyHandler", 0x6003002b, [](Self&, Value value) { return MoneyHandler(value); }, {byRef("value")})
        .method("ClearEntryScreen", 0x6003004a, &Self::ClearEntryScreen)
        .get("Font", fontId, &Self::fontObject)
        .set("Font", fontId, &Self::changeFont, {"New_Font"})
        .get("FontSize", 0x68030016, &Self::FontSize)
        .let("FontSize", 0x68030016, &Self::changeFontSize, {"New_FontSize"})
        .get("ForeColor", 0x68030015, &Self::foreColor)
        .let("ForeColor", 0x68030015, &Self::changeForeColor, {"New_ForeColor"})
        .get("BackColor", 0x68030014, &Self::backColor)
        .let("BackColor", 0x68030014, &Self::changeBackColor, {"New_BackColor"})
        .let("VisibleGrid", 0x68030013,
             [](Self& self, bool visible) { self.showGrid(self.form_.grdResults, visible, self.form_.txtPatientID); },
             {byRef("")})
        .get("VisibleGrid", 0x68030013, &Self::VisibleGrid)
        .let("VisibleSearcCmd", 0x68030012, [](Self& self, bool visible) { self.form_.cmdSearch.setVisible(visible); },
             {byRef("nNewValue")})
        .get("VisibleSearcCmd", 0x68030012, [](Self& self) { return self.form_.cmdSearch.visible(); })
        .let("Height", 0x68030011, &Self::setHeight, {byRef("")})
        .let("SSN", 0x68030010, [](Self& self, Text ssn) { self.form_.txtSSSN.setText(ssn); }, {byRef("sNewValue")})
        .let("DOB", 0x6803000f, [](Self& self, Text date) { self.form_.txtDOB.setText(date); }, {byRef("sNewValue")})
        .let("NumMatches", 0x6803000e, [](Self& self, Text hint) { self.form_.lbladdnew.setCaption(hint); },
             {byRef("sNewValue")})
        .get("RequiredHeight", 0x6803000d, requiredHeight)
        .get("Height", 0x68030011, &Self::height)
        .get("HeightToDisplayAll", 0x6803000c, [](Self& self) { return common::bottomOfRows(self.form_.grdResults); })
        .get("BorderStyle", 0x6803000b, &Self::borderStyle)
        .let("BorderStyle", 0x6803000b, &Self::changeBorderStyle, {"New_BorderStyle"})
        .method("LoadGenderList", 0x60030052, &Self::LoadGenderList)
        .let("SiteID", 0x6803000a, keep(&SessionInfo::SiteID), {"vNewValue"})
        .let("UserID", 0x68030009, keep(&SessionInfo::UserID), {"vNewValue"})
        .let("SessionID", 0x68030008, keep(&SessionInfo::SessionID), {"vNewValue"})
        .let("FirstName", 0x68030007, [](Self& self, Value name) { fill(self.form_.txtFName, name); }, {"vFirstName"})
        .let("MiddleName", 0x68030006, [](Self& self, Value name) { fill(self.form_.txtMName, name); }, {"vMiddleName"})
        .let("LastName", 0x68030005, [](Self& self, Value name) { fill(self.form_.txtLName, name); }, {"vLastName"})
        .get("SessionID", 0x68030008, recall(&SessionInfo::SessionID))
        .get("SiteID", 0x6803000a, recall(&SessionInfo::SiteID))
        .get("UserID", 0x68030009, recall(&SessionInfo::UserID))
        .let("HomePhone", 0x68030004, [](Self& self, Value phone) { fill(self.form_.txtHomePhone, phone); },
             {"vHomePhone"})
        .let("WorkPhone", 0x68030003, [](Self& self, Value phone) { fill(self.form_.txtWorkPhone, phone); },
             {"vWorkPhone"})
        .let("PrimaryPhone", 0x68030002, [](Self& self, Value phone) { fill(self.form_.txtPrimaryPhone, phone); },
             {"vPrimaryPhone"})
        .let("OrgID", 0x68030001, [](Self& self, Value id) { fill(self.form_.txtOrgPatientID, id); }, {"vOrgID"})
        .method("GetFirstName", 0x60030053, [](Self& self) { return text::trim(self.form_.txtFName.text()); })
        .method("GetLastName", 0x60030054, [](Self& self) { return text::trim(self.form_.txtLName.text()); })
        .method("GetSSN", 0x60030055, [](Self& self) { return self.form_.txtSSSN.text(); })
        .method("GetMiddleName", 0x60030056, [](Self& self) { return text::trim(self.form_.txtMName.text()); })
        .method("GetDOB", 0x60030057, [](Self& self) { return self.form_.txtDOB.text(); })
        .method("GetGenderID", 0x60030058, &Self::GetGenderID)
        .method("GetOrgID", 0x60030059, [](Self& self) { return self.form_.txtOrgPatientID.text(); })
        .method("GetHomePhone", 0x6003005a, [](Self& self) { return self.form_.txtHomePhone.text(); })
        .method("GetWorkPhone", 0x6003005b, [](Self& self) { return self.form_.txtWorkPhone.text(); })
        .method("GetPrimaryPhone", 0x6003005c, [](Self& self) { return self.form_.txtPrimaryPhone.text(); })
        .method("Add", 0x6003005d, [](Self& self) { return Registration(self).Add(); })
        .set("XMLExecuteObject", 0x68030000,
             [](Self& self, ObjectPtr exec) { self.oXMLExecute.object = std::move(exec); }, {byRef("vNewValue")})
        .method("GetFormattedDate", 0x6003005f,
                [](Self&, Value typed) -> Variant { return GetFormattedDate(toStringOrEmpty(typed)); }, {byRef("val")})
        .method("FormatQPXDateHTC", 0x60030060,
                [](Self&, Value date) -> Variant { return FormatQPXDateHTC(toDate(date)); }, {byRef("val")})
        .method("IsValidDate", 0x60030061,
                [](Self& self) -> Variant { return !GetFormattedDate(self.form_.txtDOB.text()).empty(); })
        .method("GetDateValue", 0x60030062,
                [](Self& self) -> Variant { return GetFormattedDate(self.form_.txtDOB.text()); })
        .method("ValidatePhone", 0x60030063,
                [](Self& self, Value box) -> Variant { return ValidatePhone(self.form_, toStringOrEmpty(box)); },
                {byRef("sObj")})
        .method("validateInt", 0x60030064,
                [](Self&, Value typed) -> Variant { return validateInt(toStringOrEmpty(typed)); }, {byRef("intData")})
        .event("AfterSearchPatient", 0x1, &Self::AfterSearchPatient)
        .event("AfterSearch", 0x2, &Self::AfterSearch)
        .event("SelectedPatient", 0x3, &Self::SelectedPatient)
        .event("SelectedPerson", 0x4, &Self::SelectedPerson)
        .event("SelectedProvider", 0x5, &Self::SelectedProvider)
        .event("DblClkPatient", 0x6, &Self::DblClkPatient)
        .event("DblClkPerson", 0x7, &Self::DblClkPerson)
        .event("DblClkProvider", 0x8, &Self::DblClkProvider)
        .event("ChangedType", 0x9, &Self::ChangedType)
        .event("MsgBoxHappened", 0xa, &Self::MsgBoxHappened)
        .event("MsgBoxOver", 0xb, &Self::MsgBoxOver);
    // clang-format on
    return info;
}

} // namespace qpx::searchui
