// The entry fields' checks, and adding what has been entered.

#include "common/ssn.h"
#include "platform/forms/clipboard.h"
#include "platform/system/clock.h"
#include "searchui/entry_text.h"
#include "tests/searchui/fixture.h"

namespace qpx::searchui {
namespace {

// Digits without separators are read by their number: eight hold a full year, six a short one and
// four none, which takes the current year. Short years turn at 30, so 29 becomes 2029 and 30
// becomes 1930. Five digits, a month of 13 and the 30th of February give an empty string.
TEST(TypedDates, AreReadMonthFirst)
{
    const std::string thisYear = std::to_string(system::clock().now().parts().year);
    const std::map<std::string, std::string> cases{
        {"04171986", "04/17/1986"},
        {"041729", "04/17/2029"},
        {"041730", "04/17/1930"},
        {"0417", "04/17/" + thisYear},
        {"4/17", "04/17/" + thisYear},
        {"1/2/2003", "01/02/2003"},
        {"1/2/0150", "01/02/150"},
        {"13011986", ""},
        {"13/01/1986", ""},
        {"1986-04-17", ""},
        {"02302001", ""},
        {"0230", ""},
        {"2/30", ""},
        {"1.2.2003", ""},
        {"10:30", ""},
        {"04171", ""},
        {"soon", ""},
        {"", ""},
    };
    for (const auto& [typed, date] : cases)
        EXPECT_EQ(GetFormattedDate(typed), date) << typed;
}

TEST_F(PatientSearch, LeavingAFieldRewritesOrRefusesIt)
{
    const Date now = system::clock().now();
    const std::string today = FormatQPXDateHTC(now);
    // Two days ahead remains in the future even if midnight passes while the test runs.
    const std::string future = FormatQPXDateHTC({now.serial + 2});
    // A case without a message is one that the field accepts. The kept text may differ from the
    // typed one even on refusal: 12311752 is first rewritten as 12/31/1752 and then found too
    // early. In "12/31/1999++-" the signs move the date by a day each, two forward and one back,
    // which gives 01/01/2000.
    const struct {
        std::string field, typed, kept, message = "";
    } cases[] = {
        {"txtSSSN", " 12-3456789", "123-45-6789"},
        {"txtSSSN", " UNKNOWN ", " UNKNOWN "},
        {"txtSSSN", "123 45 6789", "123 45 6789", common::invalidSsnMessage},
        {"txtSSSN", "12345678", "12345678", common::invalidSsnMessage},
        {"txtDOB", "1.2.2003", "01/02/2003"},
        {"txtDOB", today, today},
        {"txtDOB", "01011753", "01/01/1753"},
        {"txtDOB", "12311752", "12/31/1752", "Please enter a date after 1752"},
        {"txtDOB", future, future, "Date must be equal to or before present"},
        {"txtDOB", "2/30/2001", "2/30/2001", "Not a valid date"},
        {"txtDOB", "12/31/1999++-", "01/01/2000"},
        {"txtDOB", "1/2/2003+", "1/2/2003+", "Not a valid date"},
        {"txtDOB", "12/31/9999+", "12/31/9999", "Date must be equal to or before present"},
        {"txtLName", "O'Neil 3", "O'Neil 3"},
        {"txtMName", "José", "José", "Non alpha data may not be entered in the Middle Name field!"},
        {"txtFName", "Łukasz", "Łukasz", "Non alpha data may not be entered in the First Name field!"},
        {"txtPatientID", "1a-2**", "12*"},
        {"txtPatientID", "*", "*", "This field must contain numeric data!"},
        {"txtOrgPatientID", "a B'-1./\\**", "aB-1./\\*"},
        {"txtHomePhone", "5550100", "555-0100"},
        {"txtHomePhone", "555 0100", "555 0100"},
        {"txtWorkPhone", "2065550100", "(206) 555-0100"},
        {"txtWorkPhone", "12065550100", "1 (206) 555-0100"},
        {"txtWorkPhone", "55-5010", "55-5010"},
    };
    listenTo({"MsgBoxHappened", "MsgBoxOver"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + " " + c.typed);
        const bool refused = !c.message.empty();
        user::type(c.field, c.typed);
        user::press("Tab");
        EXPECT_EQ(user::read(c.field).text, c.kept);
        // A refused field gets the focus back, so that Tab does not lead away from it.
        EXPECT_EQ(user::read(c.field).focused, refused);
        EXPECT_EQ(stage.takeMessages(), refused ? Texts{c.message} : Texts{});
        // A refusal raises one event before its message and one after it, except in the SSN field,
        // which raises neither.
        EXPECT_EQ(takeEvents().size(), refused && c.field != "txtSSSN" ? 2U : 0U);
        control->ClearEntryScreen();
    }
}

TEST_F(PatientSearch, ABirthDateIsRedWhileItIsUnusableAndCannotBePasted)
{
    const auto field = *std::ranges::find(control->controls(), "txtDOB", &forms::Control::name);
    for (const auto& [typed, red] :
         {std::pair("1/", true), {"1.2.03", false}, {"1/1/1700", true}, {"01011700", false}}) {
        // The colour follows the typing and is less strict than leaving the field: 01011700
        // without separators is not red, although its year is before 1753, while 1/1/1700 is.
        user::type("txtDOB", typed);
        EXPECT_EQ(field->foreColor() == forms::Color::Red, red) << typed;
    }
    forms::clipboard::setText("01/01/2001");
    user::click("txtDOB");
    EXPECT_NE(forms::clipboard::text(), "");
    // Pasting is prevented by emptying the clipboard at the right click that would open the menu.
    // A left click must leave it alone.
    user::click("txtDOB", {}, forms::rightButton);
    EXPECT_EQ(forms::clipboard::text(), "");
}

constexpr auto addPatient = "QPXRegDemographics.IDemographics.AddPatient";
constexpr auto addPerson = "QPXRegDemographics.IDemographics.AddPerson";
constexpr auto addProvider = "QPXBillCareProvider.ICareProvider.UpdateCareProviderDetails";
constexpr auto makePatient = "QPXRegDemographics.IDemographics.MakePersonIntoPatient";
constexpr auto patientIdOfPerson = "QPXRegDemographics.IDemographics.GetPatientIDString";
constexpr auto ssn = "900-11-2222";

class Adding : public PatientSearch {
protected:
    // The entries are deliberately untidy: the last name has spaces round it and the SSN no
    // hyphens. Later expectations of "O'Hara" and 900-11-2222 thus show that they are sent in
    // their checked form.
    Adding()
    {
        control->put("LastName", " O'Hara ");
        control->put("FirstName", "Ann");
        control->put("SSN", "900112222");
        answer(addPatient, people({{{"ID", "new patient"}}}));
        answer(addPerson, people({{{"ID", "new person"}}}));
        answer("QPXBillCareProvider.ICareProvider.GetCareProvRecord", providerRecord);
        answer("QPXRegistration.QPXPerson.GetPersonRecord", personRecord);
        exec->answer(addProvider, [](Arguments arguments) {
            // The provider's identifier comes back through the fifth argument, and the returned
            // value tells just whether it worked. The other two methods return a recordset with an
            // ID.
            arguments[4].assign("new provider");
            return true;
        });
    }

    // Makes a record of one row with "-" in every column. A "-" that is still there after an Add
    // marks a column that was not written.
    static data::RecordsetPtr blank(const Texts& fields)
    {
        std::vector<data::Column> columns;
        for (const std::string& field : fields)
            columns.push_back({field});
        return data::Recordset::create(columns, {Values(fields.size(), "-")});
    }

    static Values valuesOf(const data::Recordset& record)
    {
        Values values;
        for (std::size_t column = 0; column < record.columns().size(); ++column)
            values.push_back(record.value(column));
        return values;
    }

    // Switches the mode and, for a care provider, chooses the type without which Add stops with a
    // message.
    void enterMode(Mode mode)
    {
        control->setSearchType(mode);
        if (mode == Mode::CareProvider)
            user::choose("cmbCareProviderType", "Nurse");
    }

    // Queues the answers to the dialogs before it calls Add. The result is the new identifier, an
    // empty Variant when Add stops early, or an empty string when nothing was created.
    Variant add(std::deque<Variant> answers = {})
    {
        stage.answers = std::move(answers);
        return control->call("Add");
    }

    // Counts the calls to all three creating methods since the calls were last cleared, whatever
    // the mode.
    std::size_t creations() const
    {
        return exec->callsTo(addPatient).size() + exec->callsTo(addPerson).size() + exec->callsTo(addProvider).size();
    }

    data::RecordsetPtr providerRecord = blank({"CareProviderTypeID", "Enabled", "IsPrimaryCareProvider"});
    data::RecordsetPtr personRecord =
        blank({"LastName", "FirstName", "MiddleName1", "SuffixID", "GenderID", "DateOfBirth", "SSN"});
};

TEST_F(Adding, SendsAPatientInTheFormsThatTheChecksLeave)
{
    for (const auto& [property, text] : Record{{"MiddleName", "B"},
                                               {"DOB", "04171986"},
                                               {"OrgID", "X"},
                                               {"PrimaryPhone", "5550101"},
                                               {"HomePhone", "2"},
                                               {"WorkPhone", "3"}})
        control->put(property, text);
    // The typed patient identifier must stay out of the search for duplicates, whose first
    // argument is empty. Otherwise the search would look for that number alone instead of people
    // like the new one.
    user::type("txtPatientID", "12");
    EXPECT_EQ(add(), Variant("new patient"));
    EXPECT_EQ(lastArguments(patientSearch).at(0), Variant(""));
    EXPECT_EQ(lastArguments(addPatient),
              Values({"O'Hara", "Ann", "42", ssn, "9", Date::from({1986, 4, 17}), "X", "B", "555-0101", "2", "3"}));
    EXPECT_EQ(control->SearchType(), Mode::Patient);
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
}

TEST_F(Adding, FillsACareProvidersRecordsAndLeavesOutWhatWasNotEntered)
{
    enterMode(Mode::CareProvider);
    control->put("SSN", "");
    // The Yes answers the advice to enter an SSN. Without one there is nothing to look up among
    // persons, so that search is not made.
    EXPECT_EQ(add({"Yes"}), Variant("new provider"));
    EXPECT_EQ(valuesOf(*providerRecord), Values({"2", "1", "0"}));
    // Date of birth and SSN were not entered and keep their "-", whereas the missing middle name
    // is written as an empty text.
    EXPECT_EQ(valuesOf(*personRecord), Values({"O'Hara", "Ann", "", "0", "9", "-", "-"}));
    EXPECT_EQ(lastArguments(addProvider), Values({providerRecord, personRecord, "", "42", "", "", ""}));
    EXPECT_THAT(exec->callsTo(personSearch), IsEmpty());
}

TEST_F(Adding, StopsAtTheFirstThingMissingWithoutAskingTheServer)
{
    control->setSearchType(Mode::CareProvider);
    control->ClearEntryScreen();
    // Drops the calls made while setting up, so that the check at the end sees those of Add alone.
    exec->calls.clear();
    listenTo({"MsgBoxHappened"});
    // Expects one message, the number of announcing events and the focus in the field at fault.
    // Each step below mends what the one before complained of, so the order of the steps is the
    // order of the checks.
    const auto stopsAt = [&](const char* field, const char* message, std::size_t announced, Variant answer = "OK") {
        EXPECT_EQ(add({answer}), Variant());
        EXPECT_THAT(stage.takeMessages(), ElementsAre(StartsWith(message)));
        EXPECT_EQ(takeEvents().size(), announced) << message;
        EXPECT_TRUE(user::read(field).focused) << message;
    };
    control->put("LastName", "  ");
    stopsAt("txtLName", "Last name required to add new", 1);
    control->put("LastName", "Hale");
    stopsAt("txtFName", "First name required to add new", 1);
    // This name is enough for the check that there is one, and its letter outside the plain
    // alphabet is found only at the end, after type and SSN.
    control->put("FirstName", "Zoë");
    stopsAt("cmbCareProviderType", "You must specify a Care Provider Type", 0);
    user::choose("cmbCareProviderType", "Nurse");
    stopsAt("txtSSSN", "It is recommended", 1, "No");
    control->put("SSN", "unknown");
    stopsAt("txtFName", "Non alpha data", 1);

    control->put("FirstName", "Zoe");
    // All entries are good by now, so bLoadMutex alone keeps Add from going on. It does so without
    // a message or a call to the server.
    control->bLoadMutex = false;
    EXPECT_EQ(add(), Variant());
    EXPECT_THAT(exec->calls, IsEmpty());
}

TEST_F(Adding, RefusesAnSsnOnFileAndAsksAboutOtherMatches)
{
    for (const auto& [mode, search, title] : {std::tuple(Mode::Patient, patientSearch, "Patient found"),
                                              {Mode::Person, personSearch, "Person found"},
                                              {Mode::CareProvider, providerSearch, "Provider found"}}) {
        SCOPED_TRACE(title);
        enterMode(mode);
        // The round before ended with a creation, which would otherwise be counted below.
        exec->calls.clear();
        // The same SSN is on the second row, so looking at the first match alone would miss it. A
        // match without that SSN leads to a question instead, and No creates nothing.
        finds(search, {{{"ID", 1}}, {{"ID", 2}, {"SSN", ssn}}});
        EXPECT_EQ(add(), Variant());
        EXPECT_EQ(stage.dialogs.back().text, common::duplicateSsnMessage);

        finds(search, {{{"ID", 1}}});
        EXPECT_EQ(add({"No"}), Variant());
        EXPECT_EQ(stage.dialogs.back().title, title);
        EXPECT_EQ(creations(), 0U);

        // The grid shows "Unknown" for the match too, but that is no duplicate.
        control->put("SSN", "Unknown");
        EXPECT_THAT(toString(add({"Yes"})), StartsWith("new "));
        control->put("SSN", ssn);
    }
}

TEST_F(Adding, RefusesAnSsnThatAMerePersonHas)
{
    finds(personSearch, {{{"ID", 1}, {"SSN", ssn}}});
    EXPECT_EQ(add(), Variant());
    // The person search made on the way must not leave its columns in the grid, which still shows
    // those for patients.
    EXPECT_THAT(column("grdResults", 0), ElementsAre("PatientID"));

    enterMode(Mode::CareProvider);
    EXPECT_EQ(add(), Variant());
    // For a care provider the persons are searched by SSN alone; the name and the other fields
    // stay empty.
    EXPECT_EQ(lastArguments(personSearch), Values({"", "", "", "", ssn, "", "", "", "", "", ""}));
    EXPECT_EQ(stage.takeMessages(), Texts(2, common::duplicateSsnMessage));
    EXPECT_EQ(creations(), 0U);
}

TEST_F(Adding, OffersAMatchingPersonWhoBecomesAPatientWhenChosen)
{
    finds(personSearch, {{{"ID", 17}}});
    // Yes adds a new patient in spite of the match. No turns to the persons found, returns an
    // empty string and leaves the control in person mode.
    EXPECT_EQ(add({"Yes"}), Variant("new patient"));
    EXPECT_EQ(control->call("ChangeToPatient"), Variant(false));

    Variant whenBoxClosed;
    // ChangeToPatient must already be true when MsgBoxOver is raised, because a page may ask for
    // it in that very handler.
    control->MsgBoxOver.connect([&] { whenBoxClosed = control->call("ChangeToPatient"); });
    EXPECT_EQ(add({"No"}), Variant(""));
    EXPECT_EQ(whenBoxClosed, Variant(true));
    EXPECT_EQ(control->SearchType(), Mode::Person);

    answer(makePatient, {});
    answer(patientIdOfPerson, 5017);
    // Choosing the person turns 17 into a patient and returns the patient's identifier, 5017, in
    // place of the person's.
    EXPECT_EQ(control->GetSelected().array().at(0), Variant("5017"));
    EXPECT_EQ(lastArguments(makePatient), Values({"17", 42}));

    fails(makePatient);
    EXPECT_EQ(control->GetSelected(), Variant());
    EXPECT_EQ(stage.dialogs.back().text, "The database is down\r\nError Number: 77");
    // A new search ends the offer, so the same person is then returned as 17 and is not converted.
    control->GoSearch();
    EXPECT_EQ(control->GetSelected().array().at(0), Variant("17"));
}

TEST_F(Adding, CreatesNothingWhenASearchForDuplicatesFails)
{
    for (const auto& [mode, search] : {std::pair(Mode::Patient, patientSearch),
                                       {Mode::Patient, personSearch},
                                       {Mode::Person, personSearch},
                                       {Mode::CareProvider, providerSearch}}) {
        enterMode(mode);
        fails(search);
        EXPECT_EQ(add(), Variant());
        EXPECT_THAT(stage.takeMessages(), ElementsAre(StartsWith("The database is down")));
        EXPECT_EQ(control->SearchType(), mode);
        // Mends this search again, so that in the next round the failing one is the only one that
        // fails. Adding a patient makes two searches, and each gets its turn.
        finds(search, {});
    }
    EXPECT_EQ(creations(), 0U);
}

TEST_F(Adding, SaysSoWhenTheServerCreatesNothing)
{
    answer(addPatient, Variant::nothing());
    answer(addPerson, Variant::nothing());
    answer(addProvider, false);
    for (const Mode mode : {Mode::Patient, Mode::Person, Mode::CareProvider}) {
        enterMode(mode);
        // An empty string sets this apart from an Add that stopped before it reached the server,
        // which gives an empty Variant.
        EXPECT_EQ(add(), Variant(""));
    }
    EXPECT_THAT(stage.takeMessages(),
                ElementsAre("Error adding Patient", "Error adding Person", "Error adding Care Provider"));
    fails(addProvider);
    // An error raised by the creating call reaches the caller with its number, unlike a failing
    // search, which is shown as a message.
    EXPECT_ERROR(77, add());
}

} // namespace
} // namespace qpx::searchui
