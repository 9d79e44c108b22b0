/*
 * Carries out one Add: it checks the entry fields, copies them, searches for matches and then
 * creates a patient, person or provider on the server. The search goes through the control, so it
 * fills the visible grid and the shared counts, and the add methods read both to decide whether to
 * refuse, ask or create. They are therefore valid only after a completed search in the current
 * mode. An SSN that is already on file ends the run, while other matches are left to the user's
 * decision.
 */
#include "searchui/registration.h"

#include "common/entry_fields.h"
#include "common/ssn.h"
#include "platform/automation/text.h"
#include "searchui/columns.h"

namespace qpx::searchui {

namespace {

constexpr auto personClass = "QPXRegistration.QPXPerson";
constexpr auto providerClass = "QPXBillCareProvider.ICareProvider";

/// Pages are not told of these boxes.
void refuse(const std::string& reason)
{
    forms::showMessage(reason, "Error adding new");
}

/// A list's positions are the server's identifiers.
std::int16_t chosenId(const forms::ComboBox& list)
{
    // A list with nothing chosen has the index -1, which becomes 0; hasRequiredFields treats 0 as
    // no provider type.
    return static_cast<std::int16_t>(std::max(list.listIndex(), 0));
}

} // namespace

Registration::Registration(CtlSearch& control)
    : control_(control),
      form_(control.form_),
      messages_(control.messages_),
      server_(control.oXMLExecute),
      counts_(control.searches_.counts)
{
}

Variant Registration::Add()
{
    if (!control_.bLoadMutex || !hasRequiredFields())
        return {};
    // The checks can rewrite the boxes, so they have to run before readEntry copies the text.
    if (!common::passChecks({&form_.txtLName, &form_.txtFName, &form_.txtMName, &form_.txtSSSN, &form_.txtDOB,
                             &form_.txtHomePhone, &form_.txtPrimaryPhone, &form_.txtWorkPhone}))
        return {};

    // An identifier would narrow the search for matches to one record.
    form_.txtPatientID.setText("");
    entry_ = readEntry();
    if (!searchForMatches())
        return {};

    // Modes other than these three create nothing and give Empty.
    switch (control_.SearchType()) {
    case Mode::Patient: return addPatient();
    case Mode::Person: return addPerson();
    case Mode::CareProvider: return addProvider();
    default: return {};
    }
}

bool Registration::hasRequiredFields()
{
    for (const auto& [field, name] : {std::pair(&form_.txtLName, "Last name"), {&form_.txtFName, "First name"}}) {
        if (text::trim(field->text()).empty()) {
            messages_.show(std::string(name) + " required to add new", "Error adding new!");
            field->setFocus();
            return false;
        }
    }
    if (control_.SearchType() == Mode::CareProvider && chosenId(form_.cmbCareProviderType) == 0) {
        refuse("You must specify a Care Provider Type to add this Provider.");
        form_.cmbCareProviderType.setFocus();
        return false;
    }
    // A missing SSN is allowed once the user confirms it; the question comes last, after the
    // fields that must be filled.
    if (form_.txtSSSN.text().empty() && !messages_.ask(common::missingSsnQuestion, libraryName)) {
        form_.txtSSSN.setFocus();
        return false;
    }
    return true;
}

Registration::Entry Registration::readEntry() const
{
    return {.lastName = text::trim(form_.txtLName.text()),
            .firstName = text::trim(form_.txtFName.text()),
            .middleName = text::trim(form_.txtMName.text()),
            .ssn = form_.txtSSSN.text(),
            .birthDate = Date::parse(form_.txtDOB.text()),
            .genderId = control_.GetGenderID(),
            .otherId = form_.txtOrgPatientID.text(),
            .primaryPhone = form_.txtPrimaryPhone.text(),
            .homePhone = form_.txtHomePhone.text(),
            .workPhone = form_.txtWorkPhone.text()};
}

Variant Registration::addPatient()
{
    const auto createPatient = [this] { return create("AddPatient", "PatientID", "Error adding Patient"); };
    // Answering No gives Empty here and leaves the patients found in the grid.
    if (counts_.lPatientCount > 0)
        return goesOnDespiteMatches(column::Ssn, "Patient found") ? createPatient() : Variant();

    // The newcomer may be on file as someone who is not a patient yet.
    control_.setSearchType(Mode::Person);
    // From here on the control is in person mode. Each exit has to restore patient mode, except
    // the one after the user answers No, who then chooses from the persons in the grid.
    if (!searchForMatches()) {
        control_.setSearchType(Mode::Patient);
        return {};
    }
    if (counts_.lPersonCount > 0) {
        if (gridHoldsSsn(column::Ssn)) {
            refuse(common::duplicateSsnMessage);
            control_.setSearchType(Mode::Patient);
            // Cuts the grid to its first row, so that the persons found do not stay on show in
            // patient mode.
            form_.grdResults.setRows(1);
            return {};
        }
        // The answer is stored through the callback, so a page that handles MsgBoxOver already
        // reads the new ChangeToPatient. Yes clears the flag and No sets it.
        if (!messages_.ask("A matching patient was not found but a matching Person was found in the database. "
                           "Press YES to continue adding or NO to choose from the matches found.",
                           "Continue", [this](bool goesOn) { control_.vChangeToPatient = !goesOn; }))
            return "";
    }
    control_.setSearchType(Mode::Patient);
    return createPatient();
}

Variant Registration::addPerson()
{
    if (counts_.lPersonCount > 0 && !goesOnDespiteMatches(column::Ssn, "Person found"))
        return {};
    return create("AddPerson", "PersonID", "Error adding Person");
}

Variant Registration::addProvider()
{
    if (counts_.lProviderCount > 0)
        return goesOnDespiteMatches(provider_column::Ssn, "Provider found") ? createProvider() : Variant();
    // No provider matched, but the number may belong to a person who is not a provider, so the
    // persons are asked as well.
    if (somePersonHasSsn()) {
        refuse(common::duplicateSsnMessage);
        return {};
    }
    return createProvider();
}

/// False when the search did not run to its end, which proves nothing about duplicates.
bool Registration::searchForMatches()
{
    return control_.searchIntoGrid().status == CtlSearch::Outcome::Completed;
}

bool Registration::gridHoldsSsn(int ssnColumn) const
{
    // Without this test an empty entry would equal every empty cell in the column.
    if (!common::statesSsn(entry_.ssn))
        return false;
    for (int row = 0; row < form_.grdResults.Rows(); ++row) {
        if (form_.grdResults.TextMatrix(row, ssnColumn) == entry_.ssn)
            return true;
    }
    return false;
}

bool Registration::somePersonHasSsn()
{
    if (!common::statesSsn(entry_.ssn))
        return false;
    const auto persons =
        server_.fetch(personClass, "GetPersonList", "", "", "", "", inOut(entry_.ssn), "", "", "", "", "", "");
    // An empty recordset is at its end and its beginning at once; one with records starts on the
    // first.
    return !persons->eof() && !persons->bof();
}

bool Registration::goesOnDespiteMatches(int ssnColumn, const std::string& title)
{
    if (gridHoldsSsn(ssnColumn)) {
        refuse(common::duplicateSsnMessage);
        return false;
    }
    return messages_.ask("Possible matches were found! Do you wish to continue adding?", title);
}

Variant Registration::create(const char* method, const char* identifierField, const char* failure)
{
    // The arguments go by position. A missing birth date still passes a default Argument, so that
    // those after it do not shift.
    const ObjectPtr created = toObject(server_.call(
        "QPXRegDemographics.IDemographics", method, inOut(entry_.lastName), inOut(entry_.firstName),
        toString(control_.vSessionInfo.UserID), inOut(entry_.ssn), entry_.genderId,
        entry_.birthDate ? Argument(*entry_.birthDate) : Argument(), inOut(entry_.otherId), inOut(entry_.middleName),
        inOut(entry_.primaryPhone), inOut(entry_.homePhone), inOut(entry_.workPhone)));
    // No object means that nothing was created; the user is told, and the page gets "" instead of
    // an identifier.
    if (created)
        return common::fieldValue(*created, identifierField);
    messages_.show(failure);
    return "";
}

Variant Registration::createProvider()
{
    // The provider and person records are fetched, filled in and then handed back together in the
    // UpdateCareProviderDetails call.
    auto provider = server_.fetch(providerClass, "GetCareProvRecord");
    provider->setValue("CareProviderTypeID", chosenId(form_.cmbCareProviderType));
    provider->setValue("Enabled", std::int16_t{1});
    provider->setValue("IsPrimaryCareProvider", std::int16_t{0});

    auto person = server_.fetch(personClass, "GetPersonRecord");
    person->setValue("LastName", entry_.lastName);
    person->setValue("FirstName", entry_.firstName);
    person->setValue("MiddleName1", entry_.middleName);
    person->setValue("SuffixID", chosenId(form_.cmbSuffix));
    person->setValue("GenderID", entry_.genderId);
    // Birth date and SSN are set only if they were entered; otherwise the fields keep what the
    // fetched record holds.
    if (entry_.birthDate)
        person->setValue("DateOfBirth", *entry_.birthDate);
    if (!entry_.ssn.empty())
        person->setValue("SSN", entry_.ssn);

    // The call returns only success or failure, and the identifier comes back through newId. The
    // unused strings fill the remaining positions.
    std::string newId;
    std::string unused[2];
    if (toBoolean(server_.call(providerClass, "UpdateCareProviderDetails", inOut(provider), inOut(person), "",
                               toString(control_.vSessionInfo.UserID), inOut(newId), inOut(unused[0]),
                               inOut(unused[1]))))
        return newId;
    messages_.show("Error adding Care Provider");
    return "";
}

} // namespace qpx::searchui
