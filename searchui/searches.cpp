/*
 * Reads the search form, turns its entries into criteria and calls the server method that fits the
 * mode. Each search builds a fresh Criteria from the fields, fetches a recordset and notes its
 * size in counts. The patient and person searches first ask the user when nothing was entered, and
 * a refusal gives a null result that the caller of run must expect. The provider search does not
 * ask.
 */
#include "searchui/searches.h"

#include "platform/automation/text.h"

#include <algorithm>

namespace qpx::searchui {

namespace {

constexpr auto searchClass = "QPXRegistration.QPXSearch";

/// The server expects text criteria ready to stand between quotes.
std::string QuoteHandler(const forms::TextBox& field)
{
    // O'Brien becomes O''Brien, and blanks around the entry are dropped, so an entry of blanks
    // ends up empty.
    return text::replaceAll(text::trim(field.text()), "'", "''");
}

// Lets users type * where the server takes %: 12* becomes 12%.
std::string withWildcards(std::string_view identifier)
{
    return text::replaceAll(identifier, "*", "%");
}

/// A list's positions are the server's identifiers, and its first entry stands for "any".
std::string chosenPosition(const forms::ComboBox& list)
{
    // The first entry and no selection both give an empty text, while the entry at position 3
    // gives "3".
    return list.listIndex() > 0 ? std::to_string(list.listIndex()) : "";
}

bool allEmpty(std::initializer_list<std::string_view> criteria)
{
    return std::ranges::all_of(criteria, &std::string_view::empty);
}

/// What the three searches share.
struct Criteria {
    // A birth date that cannot be parsed is left empty and so does not count as a criterion. One
    // that can be parsed goes to the server as typed, not in a normalised form.
    Criteria(const SearchForm& form, const common::GenderList& genders)
        : firstName(QuoteHandler(form.txtFName)),
          middleName(QuoteHandler(form.txtMName)),
          lastName(QuoteHandler(form.txtLName)),
          ssn(form.txtSSSN.text()),
          birthDate(Date::parse(form.txtDOB.text()) ? form.txtDOB.text() : ""),
          gender(genders.chosenId().value_or("")),
          identifier(withWildcards(form.txtPatientID.text())),
          primaryPhone(QuoteHandler(form.txtPrimaryPhone)),
          homePhone(QuoteHandler(form.txtHomePhone)),
          workPhone(QuoteHandler(form.txtWorkPhone))
    {
    }

    bool empty() const
    {
        return allEmpty(
            {firstName, middleName, lastName, ssn, birthDate, gender, identifier, primaryPhone, homePhone, workPhone});
    }

    std::string firstName;
    std::string middleName;
    std::string lastName;
    std::string ssn;
    std::string birthDate;
    std::string gender;
    std::string identifier;
    std::string primaryPhone;
    std::string homePhone;
    std::string workPhone;
    // Fills a place in the patient and person calls. It is no criterion, so empty() leaves it out.
    Variant reserved = "";
};

} // namespace

Searches::Searches(SearchForm& form, const common::GenderList& genders, const common::CallObject& server,
                   const Messages& messages)
    : form_(form), genders_(genders), server_(server), messages_(messages)
{
}

data::RecordsetPtr Searches::SearchPatient()
{
    Criteria by(form_, genders_);
    // The other ID is checked separately because Criteria does not hold it. The question comes
    // last in the condition, so it is asked only when everything is empty.
    if (by.empty() && form_.txtOrgPatientID.text().empty() && !confirmListingAll("patients", "Patient Search")) {
        form_.txtLName.setFocus();
        return nullptr;
    }
    const auto found =
        server_.fetch(searchClass, "SearchPatient", by.identifier, by.firstName, by.middleName, by.lastName,
                      inOut(by.ssn), inOut(by.birthDate), inOut(by.gender), inOut(by.reserved),
                      withWildcards(QuoteHandler(form_.txtOrgPatientID)), by.primaryPhone, by.homePhone, by.workPhone);
    // Set only after a fetch. When the user declines, the count of the previous patient search
    // remains.
    counts.lPatientCount = found->RecordCount();
    return found;
}

data::RecordsetPtr Searches::SearchPerson()
{
    Criteria by(form_, genders_);
    // Here even a name of blanks counts as a criterion.
    const bool unnamed = allEmpty({form_.txtFName.text(), form_.txtMName.text(), form_.txtLName.text()});
    if (by.empty() && unnamed && !confirmListingAll("persons", "Person Search"))
        return nullptr;
    // Arguments go by position, and the order differs from SearchPatient: here the birth date
    // precedes the SSN, and the identifier follows the reserved value.
    const auto found = server_.fetch("QPXRegistration.QPXPerson", "GetPersonList", by.firstName, by.middleName,
                                     by.lastName, inOut(by.birthDate), inOut(by.ssn), inOut(by.gender),
                                     inOut(by.reserved), by.identifier, by.primaryPhone, by.homePhone, by.workPhone);
    counts.lPersonCount = found->RecordCount();
    return found;
}

data::RecordsetPtr Searches::SearchProvider()
{
    Criteria by(form_, genders_);
    Variant identifier = text::trim(by.identifier);
    // Type and suffix travel as list positions, but the status travels as its text.
    std::string type = chosenPosition(form_.cmbCareProviderType);
    std::string status = form_.cmbCareProviderStatus.text();
    std::string suffix = chosenPosition(form_.cmbSuffix);
    // The empty Argument holds the eighth place, so that the identifier, status and suffix after
    // it keep theirs. Phone numbers take no part in this search.
    const auto found = server_.fetch(searchClass, "SearchCareProvider", by.firstName, by.middleName, by.lastName,
                                     inOut(by.ssn), inOut(by.birthDate), inOut(by.gender), inOut(type), Argument(),
                                     inOut(identifier), inOut(status), inOut(suffix));
    counts.lProviderCount = found->RecordCount();
    return found;
}

data::RecordsetPtr Searches::run(Mode mode)
{
    switch (mode) {
    case Mode::Person: return SearchPerson();
    case Mode::CareProvider: return SearchProvider();
    default: return SearchPatient();
    }
}

bool Searches::confirmListingAll(const std::string& people, const std::string& title) const
{
    return messages_.ask("You have not specified any search criteria. This will return all " + people +
                             " in the system. Are you sure you want to do this?",
                         title);
}

} // namespace qpx::searchui
