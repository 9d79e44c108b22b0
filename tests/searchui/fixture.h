/*
 * Sets up a search control over canned server answers, so that a test need only name the records a
 * search should find. Sparse records become a full recordset, the answer to a server call can be
 * swapped at any time for rows or an error, and one helper runs a whole search in a given mode.
 * The constructor registers the answers before it sets the mode, because a change of mode can
 * itself call the server for its lists.
 */
#pragma once

#include "searchui/ctl_search.h"
#include "tests/support/search_control.h"

namespace qpx::searchui {

using test::Texts;
using test::Values;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
namespace user = forms::user;

constexpr auto patientSearch = "QPXRegistration.QPXSearch.SearchPatient";
constexpr auto personSearch = "QPXRegistration.QPXPerson.GetPersonList";
constexpr auto providerSearch = "QPXRegistration.QPXSearch.SearchCareProvider";

/// Some of a record's fields. The others are Null.
using Record = std::map<std::string, Variant>;

/// Rows that serve all three searches. "ID" stands for each kind of identifier.
inline data::RecordsetPtr people(const std::vector<Record>& records)
{
    std::vector<data::Column> columns{{"GenderID", data::FieldType::SmallInt}, {"DateOfBirth", data::FieldType::Date}};
    for (const char* name : {"PatientBalance", "InsuranceBalance", "TotalCredit"})
        columns.push_back({name, data::FieldType::Currency});
    for (const char* name :
         {"PatientID", "PersonID", "CareProviderID", "LastName", "FirstName", "MiddleName1", "SSN", "OrgPatientID",
          "ResidentialPhoneNum1", "PrimaryWorkPhone", "SuffixName", "CareProviderTypeDesc"})
        columns.push_back({name});

    const auto rows = data::Recordset::create(columns);
    for (const Record& record : records) {
        rows->AddNew();
        // The defaults go in before the record's own fields, so a record can replace them, even
        // with Null.
        rows->setValue("LastName", "Doe");
        rows->setValue("CareProviderTypeDesc", "Nurse");
        for (const auto& [field, value] : record) {
            for (const std::string& name :
                 field == "ID" ? Texts{"PatientID", "PersonID", "CareProviderID"} : Texts{field})
                rows->setValue(name, value);
        }
    }
    // AddNew leaves the last row current, so the recordset is taken back to its first before
    // anyone reads it.
    rows->MoveFirst();
    return rows;
}

/// The control as a page prepares it, in patient mode, before a server on which every search finds nobody.
class PatientSearch : public test::SearchControlTest<CtlSearch> {
protected:
    PatientSearch()
    {
        using data::Recordset;
        exec->answer("QPXLookupProject.QPXLookupServer.GetAllRows", [](Arguments list) {
            // A request for anything but "Gender" gets the suffixes.
            return list[0].value() == "Gender" ? test::genders() : Recordset::create({{"LocalName"}}, {{"Jr"}, {"MD"}});
        });
        exec->answer("QPXBillCareProvider.ICareProvider.GetAllCareProviderType", [](Arguments) {
            return Recordset::create({{"CareProviderTypeDesc"}}, {{"Physician"}, {"Nurse"}});
        });
        for (const char* search : {patientSearch, personSearch, providerSearch})
            finds(search, {});

        control->put("UserID", 42);
        control->setSearchType(Mode::Patient);
        control->setServerName("clinic");
        // While this is false, a click on the search button starts no search.
        control->bLoadMutex = true;
    }

    void finds(const std::string& search, const std::vector<Record>& records)
    {
        // The records are captured by copy and each call builds a new recordset, so a repeated
        // search reads from the first row again.
        exec->answer(search, [records](Arguments) { return people(records); });
    }

    void fails(const std::string& method)
    {
        exec->answer(method, [](Arguments) -> Variant { throw Error(77, "Server", "The database is down"); });
    }

    /// Searches in this mode, and finds these.
    void show(Mode mode, const std::vector<Record>& records)
    {
        // All three get the rows, so a caller need not know which search a mode such as Unset
        // runs.
        for (const char* search : {patientSearch, personSearch, providerSearch})
            finds(search, records);
        control->setSearchType(mode);
        // Without a criterion, a patient search would stop to ask whether to list everyone.
        control->put("LastName", "D");
        control->GoSearch();
    }

    // Row 0 holds the headings, so two records found give three rows.
    static std::vector<Texts> cells() { return *user::read("grdResults").cells; }
};

} // namespace qpx::searchui
