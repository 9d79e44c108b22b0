#pragma once

#include "searchui/ctl_search.h"

namespace qpx::searchui {

/// One run of the control's Add: registers the person in the entry fields, unless they are on file already.
class Registration {
public:
    explicit Registration(CtlSearch& control);

    /// The new identifier. It is "" when the server created nothing or the user prefers a person who was found, and
    /// Empty when the entry did not get that far.
    Variant Add();

private:
    /// The entry fields as their checks left them. The page's handlers may change the fields during the searches.
    struct Entry {
        std::string lastName;
        std::string firstName;
        std::string middleName;
        std::string ssn;
        std::optional<Date> birthDate;
        std::string genderId;
        std::string otherId;
        std::string primaryPhone;
        std::string homePhone;
        std::string workPhone;
    };

    bool hasRequiredFields();
    Entry readEntry() const;

    Variant addPatient();
    Variant addPerson();
    Variant addProvider();

    bool searchForMatches();
    bool gridHoldsSsn(int ssnColumn) const;
    bool somePersonHasSsn();
    bool goesOnDespiteMatches(int ssnColumn, const std::string& title);

    Variant create(const char* method, const char* identifierField, const char* failure);
    Variant createProvider();

    CtlSearch& control_;
    SearchForm& form_;
    const Messages& messages_;
    const common::CallObject& server_;
    const Counts& counts_;
    Entry entry_;
};

} // namespace qpx::searchui
