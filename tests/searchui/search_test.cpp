#include "tests/searchui/fixture.h"
#include "tests/support/page.h"
#include "tests/support/stand_in_server.h"

namespace qpx::searchui {
namespace {

// The day is 9 March, so a full record born in 1980 shows as 03/09/1980 in the grid.
Variant born(int year)
{
    return Date::from({year, 3, 9});
}

/// The pairs of visible controls that lie over each other, and those that stick out of the surface.
Texts collisions(const forms::Container& surface)
{
    Texts found;
    // Each control is compared only with the visible ones before it, so a colliding pair is
    // reported once and no control is compared with itself.
    std::vector<const forms::Control*> earlier;
    for (const auto& control : surface.controls()) {
        // Fields of other modes may share a place on the surface as long as they are hidden.
        if (!control->visible())
            continue;
        const forms::Rect one = control->bounds();
        if (one.right() > surface.width() || one.bottom() > surface.height())
            found.push_back(control->name());
        for (const forms::Control* each : earlier) {
            const forms::Rect other = each->bounds();
            // The comparisons are strict, so controls that merely touch do not collide: one that
            // begins at 100 is clear of one that ends at 100.
            if (one.left < other.right() && other.left < one.right() && one.top < other.bottom() &&
                other.top < one.bottom())
                found.push_back(control->name() + " over " + each->name());
        }
        earlier.push_back(control.get());
    }
    return found;
}

TEST_F(PatientSearch, NothingOverlapsWhicheverModesFollowEachOther)
{
    // The order matters, since a control left over from the previous mode would show up as a
    // collision in the next. Modes 1 and 2 come round twice, and 7 stands for a value without a
    // named mode.
    for (const int mode : {1, 2, 4, 3, 1, 2, 7}) {
        control->put("SearchType", mode);
        EXPECT_THAT(collisions(*control), IsEmpty()) << "mode " << mode;
    }
    // These two hold for mode 7, the last one set: it shows the care provider type and hides the
    // home phone.
    EXPECT_TRUE(user::read("cmbCareProviderType").visible);
    EXPECT_FALSE(user::read("txtHomePhone").visible);
}

TEST_F(PatientSearch, TheChoiceModeStartsOnPersonsAndItsOptionsEmptyTheGrid)
{
    listenTo({"ChangedType"});
    control->setSearchType(Mode::Choice);
    EXPECT_EQ(control->SearchType(), Mode::Person);
    // One assignment of the choice mode raises ChangedType three times, and a page that counts or
    // reacts to these events sees all of them.
    EXPECT_EQ(takeEvents().size(), 3U);
    EXPECT_EQ(user::read("PatientID").text, "Person ID");
    EXPECT_FALSE(user::read("txtOrgPatientID").visible);

    show(Mode::Person, {{{"ID", 1}}});
    // The option has the effect of setting the mode: the grid is left with its patient heading,
    // the count falls to 0 and sorting is switched off.
    user::click("rdoPatient");
    EXPECT_EQ(control->SearchType(), Mode::Patient);
    EXPECT_THAT(column("grdResults", 0), ElementsAre("PatientID"));
    EXPECT_EQ(control->call("GetPersonCount"), Variant(0));
    EXPECT_EQ(user::read("CountLabel").text, "0 found ");
    EXPECT_FALSE(user::read("cmbSort").enabled);
}

TEST_F(PatientSearch, NoModeKeepsTheRowsOfAnother)
{
    // The pairs include modes that may look alike on screen. Going from Patient to Choice ends on
    // persons, and Unset to 7 joins two values without a search named after them; the rows must go
    // in these cases too.
    for (const auto& [from, to] : {std::pair(Mode::Patient, Mode::CareProvider),
                                   {Mode::CareProvider, Mode::Patient},
                                   {Mode::Person, Mode::Unset},
                                   {Mode::Patient, Mode::Choice},
                                   {Mode::Unset, Mode{7}}}) {
        SCOPED_TRACE(std::to_string(int(from)) + " to " + std::to_string(int(to)));
        show(from, {{{"ID", 502}}});
        control->setSearchType(to);
        // The one row left is the headings.
        EXPECT_EQ(cells().size(), 1U);
        EXPECT_FALSE(user::read("grdResults").enabled);
        EXPECT_FALSE(user::read("cmbSort").enabled);
    }
}

TEST_F(PatientSearch, SettingTheModeItIsInKeepsTheRowsButNotTheirCounts)
{
    // Offering the choice again leaves the control on persons, where it was.
    for (const auto& [shown, set] : {std::pair(Mode::Patient, 1),
                                     {Mode::Person, 2},
                                     {Mode::CareProvider, 3},
                                     {Mode::Person, 4},
                                     {Mode::Unset, 0},
                                     {Mode{7}, 7}}) {
        SCOPED_TRACE("mode " + std::to_string(set));
        // Two records are shown so that the second can be picked below, which proves that the rows
        // are still complete and not just drawn.
        show(shown, {{{"ID", 1}}, {{"ID", 2}}});
        control->put("SearchType", set);
        // Three rows are the headings and both records, although the counts below are back at 0.
        // The number of rows in the grid and the reported counts are therefore separate state.
        EXPECT_EQ(cells().size(), 3U);
        for (const char* count : {"GetPatientCount", "GetPersonCount", "GetProviderCount"})
            EXPECT_EQ(control->call(count), Variant(0)) << count;
        EXPECT_EQ(user::read("CountLabel").text, "0 found ");
        // A row can still be confirmed and read after the counts are reset, so selection must not
        // depend on them.
        user::doubleClick("grdResults", forms::Cell{2, 1});
        EXPECT_EQ(control->GetSelected().array().at(0), Variant("2"));
    }

    // Setting the mode again must not enable a grid that has no rows to choose from.
    show(Mode::Patient, {});
    control->put("SearchType", 1);
    EXPECT_FALSE(user::read("grdResults").enabled) << "the headings alone";
}

TEST_F(PatientSearch, LoadingAListAgainReplacesIt)
{
    // A new server name and a repeated mode give the lists several chances to load. If loading
    // appended instead of replacing, entries would appear twice.
    control->setServerName("again");
    control->setSearchType(Mode::CareProvider);
    control->setSearchType(Mode::CareProvider);
    EXPECT_EQ(user::read("cmbGender").items, Texts({"", "Female", "Male", "Unknown"}));
    EXPECT_EQ(user::read("cmbCareProviderType").items, Texts({"", "Physician", "Nurse"}));
    EXPECT_EQ(user::read("cmbSuffix").items, Texts({"Jr", "MD"}));

    // With nothing chosen the identifier is "9", not empty. Male gives "7", and the criteria test
    // below gets "8" for Female.
    EXPECT_EQ(control->GetGenderID(), "9");
    user::choose("cmbGender", "Male");
    EXPECT_EQ(control->GetGenderID(), "7");
}

TEST_F(PatientSearch, AFailingLookupReachesThePageBeforeTheModeIsAnnounced)
{
    listenTo({"ChangedType"});
    // Without the object that executes calls, the lists for care providers cannot be fetched, and
    // the error goes to whoever set the mode.
    control->put("XMLExecuteObject", Variant::nothing());
    EXPECT_ERROR(ErrorCode::ObjectNotSet, control->setSearchType(Mode::CareProvider));
    // The headings already belong to the new mode when the lookup fails, but ChangedType has not
    // been raised. This fixes the order: headings, lists, then the event.
    EXPECT_EQ(cells()[0][5], "Care Provider Type");
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(PatientSearch, EachSearchSendsItsCriteriaInItsOwnOrder)
{
    // The values are untidy on purpose. Outer blanks are cut, a quote is doubled, * becomes %, and
    // a number gets its dashes: " A'*" is sent as "A''%", 123456789 as "123-45-6789" and 5550100
    // as "555-0100". A phone number of one digit goes out unchanged.
    for (const auto& [property, text] : Record{{"FirstName", " Se'an "},
                                               {"MiddleName", "M"},
                                               {"LastName", "O'Brien "},
                                               {"SSN", "123456789"},
                                               {"DOB", "1.2.2003"},
                                               {"OrgID", " A'*"},
                                               {"PrimaryPhone", "1"},
                                               {"HomePhone", "5550100"},
                                               {"WorkPhone", "3"}})
        control->put(property, text);
    user::type("txtPatientID", "12*3*");
    user::choose("cmbGender", "Female");

    control->cmdSearch_Click();
    EXPECT_EQ(lastArguments(patientSearch), Values({"12%3%", "Se''an", "M", "O''Brien", "123-45-6789", "01/02/2003",
                                                    "8", "", "A''%", "1", "555-0100", "3"}));
    // The search for persons runs while the control is still in patient mode. It takes eleven
    // arguments instead of twelve, puts the birth date before the SSN and leaves out the OrgID.
    control->call("SearchPerson");
    EXPECT_EQ(lastArguments(personSearch),
              Values({"Se''an", "M", "O''Brien", "01/02/2003", "123-45-6789", "8", "", "12%3%", "1", "555-0100", "3"}));

    control->setSearchType(Mode::CareProvider);
    // The type is sent as its place in the list, where the blank entry is 0 and Physician 1, so
    // Nurse becomes "2".
    user::choose("cmbCareProviderType", "Nurse");
    user::choose("cmbCareProviderStatus", "On Staff");
    user::choose("cmbSuffix", "MD");
    // There is no month 13 and no month 45, so this date is sent as an empty string instead of
    // stopping the search.
    control->put("DOB", "13/45/2000");
    control->call("SearchProvider");
    EXPECT_EQ(lastArguments(providerSearch),
              Values({"Se''an", "M", "O''Brien", "123-45-6789", "", "8", "2", {}, "12%3%", "On Staff", "1"}));
}

TEST_F(PatientSearch, AsksBeforeListingEveryoneAndKeepsTheRowsOnNo)
{
    show(Mode::Patient, {{{"ID", 1}}});
    listenTo({"MsgBoxHappened", "MsgBoxOver", "AfterSearch"});
    // For patients, blanks alone count as no criterion, so the question comes up.
    control->put("LastName", "  ");
    // The answer has to be waiting before the search starts, because the question is asked and
    // answered inside GoSearch.
    stage.answers = {"No"};
    // The result tells the outcomes apart: -1 when the user declines, 0 after a failure, and the
    // number found when rows arrive.
    EXPECT_EQ(control->GoSearch(), Variant(std::int16_t{-1}));
    EXPECT_THAT(stage.takeMessages(), ElementsAre(HasSubstr("all patients in the system")));
    // AfterSearch is missing here because no search was made.
    EXPECT_THAT(takeEvents(), ElementsAre("MsgBoxHappened", "MsgBoxOver"));
    EXPECT_THAT(column("grdResults", 0), ElementsAre("PatientID", "1"));
    EXPECT_TRUE(user::read("txtLName").focused);
    EXPECT_FALSE(user::read("cmbSort").enabled);

    // Blanks are a criterion for persons, and care providers need none.
    control->call("SearchPerson");
    control->put("LastName", "");
    control->call("SearchProvider");
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
    stage.answers = {"No"};
    // SearchPerson returns Nothing when the user declines, unlike GoSearch with its -1.
    EXPECT_TRUE(control->call("SearchPerson").isNothing());
    EXPECT_EQ(stage.dialogs.back().title, "Person Search");
}

TEST_F(PatientSearch, FillsEachModesColumns)
{
    const Record full{{"ID", 5},
                      {"LastName", "Okafor"},
                      {"FirstName", "Ada"},
                      {"MiddleName1", "N"},
                      {"SSN", "900-11-2222"},
                      {"GenderID", 8},
                      {"DateOfBirth", born(1980)},
                      {"OrgPatientID", "X1"},
                      {"ResidentialPhoneNum1", "home"},
                      {"PrimaryWorkPhone", "work"},
                      {"PatientBalance", 1234.5},
                      {"InsuranceBalance", 0.5},
                      {"TotalCredit", -12},
                      {"SuffixName", "MD"}};
    // Sparse values test the fallbacks: 99 is no known gender, the date is empty, and the fields
    // left out are Null.
    const Record sparse{{"ID", 6}, {"GenderID", 99}, {"DateOfBirth", Date()}};

    const Texts patientHeadings{
        "PatientID",  "LastName",   "FirstName",       "MiddleName",        "SSN",         "Sex", "DOB", "Other ID",
        "Home Phone", "Work Phone", "Patient Balance", "Insurance Balance", "Total Credit"};
    const Texts fullPatient{"5",  "Okafor", "Ada",  "N",         "900-11-2222", "F",       "03/09/1980",
                            "X1", "home",   "work", "$1,234.50", "$0.50",       "($12.00)"};
    show(Mode::Patient, {full, sparse});
    // A missing first name or SSN reads "Unknown", while a missing middle name, sex or date stays
    // blank and a missing amount becomes $0.00. "Doe" comes from the defaults in people. In the
    // full row, -12 appears in brackets as ($12.00).
    EXPECT_THAT(cells(), ElementsAre(patientHeadings, fullPatient,
                                     Texts{"6", "Doe", "Unknown", "", "Unknown", "", "", "", "", "", "$0.00", "$0.00",
                                           "$0.00"}));
    EXPECT_EQ(user::read("CountLabel").text, "2 found ");

    show(Mode::Person, {full});
    // The record has "X1" as its OrgPatientID, but a person's row leaves that column blank.
    EXPECT_THAT(column("grdResults", 7), ElementsAre("Other ID", ""));

    show(Mode::CareProvider, {full});
    // Suffix and type take columns 4 and 5, which pushes the SSN, sex and birth date two places to
    // the right. The last four columns stay blank, and GetSelected returns just the first seven
    // cells.
    EXPECT_EQ(cells().at(1),
              Texts({"5", "Okafor", "Ada", "N", "MD", "Nurse", "900-11-2222", "F", "03/09/1980", "", "", "", ""}));
    EXPECT_EQ(control->GetSelected(), Variant(Values{"5", "Okafor", "Ada", "N", "MD", "Nurse", "900-11-2222"}));

    // Each column stands under its own heading again, as wide and as aligned as before.
    show(Mode::Patient, {full});
    EXPECT_THAT(cells(), ElementsAre(patientHeadings, fullPatient));
    // The grid is expected to be the last control on the surface. If another control were added
    // after it, this cast would throw std::bad_cast.
    const auto& results = dynamic_cast<grid::FlexGrid&>(*control->controls().back());
    // Widths are kept in twips but may be rounded to whole pixels, hence the tolerance of one
    // pixel.
    EXPECT_NEAR(results.ColWidth(5), 600, forms::twipsPerPixel);
    EXPECT_EQ(results.ColAlignment(5), grid::Alignment::CenterCenter);
}

TEST_F(PatientSearch, SearchesAndSortsPatientsWhenNoModeWasEverSet)
{
    // The fixture has already set a mode on its control, so a new one is embedded to test the
    // state before any mode is set.
    stage.window().remove(*control);
    control = stage.embed<CtlSearch>();
    // Clearing must work even before the control has an object to execute its calls.
    control->ClearEntryScreen();
    control->put("XMLExecuteObject", exec);
    control->put("LastName", "D");
    finds(patientSearch, {{{"ID", 1}, {"DateOfBirth", born(1990)}}, {{"ID", 2}, {"DateOfBirth", born(1950)}}});
    EXPECT_EQ(control->GoSearch(), Variant(2));
    // Without a mode, a missing balance stays blank, where patient mode shows $0.00.
    EXPECT_THAT(column("grdResults", 10), ElementsAre("Patient Balance", "", ""));
    user::choose("cmbSort", "DOB");
    EXPECT_THAT(column("grdResults", 0), ElementsAre("PatientID", "2", "1"));
}

TEST_F(PatientSearch, TellsNoMatchesFromAFailure)
{
    control->put("LastName", "D");
    listenTo({"AfterSearchPatient", "AfterSearch", "MsgBoxHappened", "MsgBoxOver"});
    user::click("cmdSearch");
    EXPECT_THAT(stage.takeMessages(), ElementsAre("No matches found"));
    // The search counts as finished when nobody is found, so both AfterSearch events come before
    // the message box opens.
    EXPECT_THAT(takeEvents(), ElementsAre("AfterSearchPatient", "AfterSearch", "MsgBoxHappened", "MsgBoxOver"));
    EXPECT_FALSE(user::read("grdResults").enabled);

    fails(patientSearch);
    user::click("cmdSearch");
    user::press("Enter");
    // The button and the Enter key each fail once, so the same text comes twice. Neither failure
    // raises an AfterSearch event.
    EXPECT_EQ(stage.takeMessages(), Texts(2, "The database is down\r\nSearch Error Number: 77"));
    EXPECT_EQ(takeEvents(), Texts({"MsgBoxHappened", "MsgBoxOver", "MsgBoxHappened", "MsgBoxOver"}));

    // Null replaces the default "Doe" in the second record, and filling its row breaks off there
    // with error 94, Invalid use of Null.
    finds(patientSearch, {{{"ID", 1}}, {{"ID", 2}, {"LastName", Null()}}});
    EXPECT_EQ(control->GoSearch(), Variant(std::int16_t{0}));
    EXPECT_THAT(stage.takeMessages(), ElementsAre(HasSubstr("Search Error Number: 94")));
    // The first row and the started second one remain in the grid after the failure.
    EXPECT_THAT(column("grdResults", 1), ElementsAre("LastName", "Doe", ""));
}

TEST_F(PatientSearch, SortsByEveryEntryOfEachList)
{
    // The four records differ in case, in number of digits and in missing values, so that sorting
    // wrongly by text, by case or by Null changes the expected order.
    const std::vector<Record> records{
        {{"ID", 30},
         {"LastName", "b"},
         {"FirstName", "Z"},
         {"MiddleName1", "k"},
         {"SSN", "2"},
         {"GenderID", 7},
         {"DateOfBirth", born(1980)},
         {"OrgPatientID", "b"},
         {"SuffixName", "A"}},
        {{"ID", 9},
         {"LastName", "B"},
         {"FirstName", "m"},
         {"MiddleName1", "L"},
         {"SSN", "1"},
         {"GenderID", 9},
         {"OrgPatientID", "D"},
         {"SuffixName", "D"},
         {"CareProviderTypeDesc", "Aide"}},
        {{"ID", 4},
         {"LastName", "C"},
         {"FirstName", "a"},
         {"MiddleName1", "m"},
         {"GenderID", 8},
         {"DateOfBirth", born(1975)},
         {"OrgPatientID", "c"},
         {"SuffixName", "B"}},
        {{"ID", 10}, {"LastName", "a"}, {"FirstName", "N"}, {"SSN", "3"}, {"SuffixName", "C"}},
    };
    // Identifiers sort as numbers, so 4 and 9 precede 10. Letters ignore case: "b" and "B" tie on
    // Last Name and keep their record order, 30 before 9, while Name goes on to the first name and
    // puts "m" before "Z". Missing values come first, as with record 4 under SSN. The two rows
    // without a birth date come out as 10, then 9, the reverse of their record order.
    const std::map<std::string, Texts> orders{
        {"DOB", {"10", "9", "4", "30"}},         {"First Name", {"4", "9", "10", "30"}},
        {"Last Name", {"10", "30", "9", "4"}},   {"Middle Name", {"10", "30", "9", "4"}},
        {"Name", {"10", "9", "30", "4"}},        {"OtherID", {"10", "30", "4", "9"}},
        {"PatientID", {"4", "9", "10", "30"}},   {"PersonID", {"4", "9", "10", "30"}},
        {"Provider ID", {"4", "9", "10", "30"}}, {"Provider Type", {"9", "30", "4", "10"}},
        {"Sex", {"10", "4", "30", "9"}},         {"SSN", {"4", "9", "30", "10"}},
        {"Suffix", {"30", "4", "10", "9"}},
    };
    const struct {
        Mode mode;
        const char* list;
        Texts entries;
    } lists[] = {
        {Mode::Patient,
         "cmbSort",
         {"DOB", "First Name", "Last Name", "Middle Name", "Name", "OtherID", "PatientID", "Sex", "SSN"}},
        {Mode::Person, "cmbSort2", {"DOB", "First Name", "Last Name", "Middle Name", "Name", "PersonID", "Sex", "SSN"}},
        {Mode::CareProvider,
         "cmbSortProvider",
         {"DOB", "First Name", "Last Name", "Middle Name", "Name", "Provider ID", "Provider Type", "Sex", "SSN",
          "Suffix"}},
    };
    for (const auto& [mode, list, entries] : lists) {
        EXPECT_EQ(user::read(list).items, entries) << list;
        for (const std::string& entry : entries) {
            // The brackets are needed: adding the two character pointers to each other would not
            // compile.
            SCOPED_TRACE(list + (" " + entry));
            // Searching again before each entry restores the record order, so one sort cannot
            // influence how ties fall in the next.
            show(mode, records);
            user::choose(list, entry);
            const Texts ids = column("grdResults", 0);
            EXPECT_EQ(Texts(ids.begin() + 1, ids.end()), orders.at(entry));
            // A sort leaves the first row selected, whichever row was selected before.
            EXPECT_EQ(control->GetSelected().array().at(0), Variant(ids.at(1)));
        }
    }
}

TEST_F(PatientSearch, ThePageHearsWhomASortHasSelected)
{
    Variant heardOf;
    // The handler reads the selection while the event is being raised, so the new row must be in
    // place by then.
    control->SelectedPatient.connect([&] { heardOf = control->GetSelected().array().at(0); });
    show(Mode::Patient, {{{"ID", 2}}, {{"ID", 1}}});
    EXPECT_EQ(heardOf, Variant("2"));
    user::choose("cmbSort", "PatientID");
    EXPECT_EQ(heardOf, Variant("1"));
}

TEST_F(PatientSearch, EachModeRaisesItsOwnRowEvents)
{
    listenTo(
        {"SelectedPatient", "SelectedPerson", "SelectedProvider", "DblClkPatient", "DblClkPerson", "DblClkProvider"});
    // The confirming events follow this table and not the mode's name: confirming a person raises
    // DblClkProvider, and confirming a care provider raises DblClkPerson. A page has to listen
    // accordingly.
    for (const auto& [mode, selected, confirmed] : {std::tuple(Mode::Patient, "SelectedPatient", "DblClkPatient"),
                                                    {Mode::Person, "SelectedPerson", "DblClkProvider"},
                                                    {Mode::CareProvider, "SelectedProvider", "DblClkPerson"}}) {
        show(mode, {{{"ID", 1}}, {{"ID", 2}}, {{"ID", 3}}});
        // The search itself selects the first row and raises an event, which is dropped here so
        // that only the user's actions are counted.
        takeEvents();
        // The search has left the focus in the grid, so Down moves from the first row to the
        // second.
        user::press("Down");
        user::press("Enter");
        EXPECT_EQ(control->GetSelected().array().at(0), Variant("2"));
        user::doubleClick("grdResults", forms::Cell{3, 2});
        EXPECT_EQ(control->GetSelected().array().at(0), Variant("3"));
        EXPECT_THAT(takeEvents(), ElementsAre(selected, confirmed, selected, confirmed));
    }
}

TEST_F(PatientSearch, CanBeWorkedFromTheKeyboardAlone)
{
    finds(patientSearch, {{{"ID", 1}}});
    listenTo({"AfterSearch", "DblClkPatient"});
    // Focus given to the control goes to the last name, so the "D" becomes the criterion that
    // keeps the search from asking.
    control->setFocus();
    user::press("D");
    for (const char* next : {"txtFName", "txtMName", "txtDOB", "txtSSSN", "cmbGender", "txtHomePhone", "txtWorkPhone",
                             "txtPatientID", "txtOrgPatientID"}) {
        user::press("Tab");
        EXPECT_TRUE(user::read(next).focused) << next;
    }
    // Enter in a field searches and moves on to the grid, where a second Enter confirms the
    // selected row.
    user::press("Enter");
    EXPECT_TRUE(user::read("grdResults").focused);
    user::press("Enter");
    EXPECT_THAT(takeEvents(), ElementsAre("AfterSearch", "DblClkPatient"));

    user::press("Shift+Tab");
    EXPECT_TRUE(user::read("cmbSort").focused);
    user::press("Shift+Tab");
    // Two steps back from the grid, Enter searches again instead of confirming the row.
    user::press("Enter");
    EXPECT_THAT(takeEvents(), ElementsAre("AfterSearch"));

    // A button that is pressed by its access key stays down for a moment.
    user::press("Alt+S");
    user::wait(std::chrono::milliseconds(200));
    EXPECT_THAT(takeEvents(), ElementsAre("AfterSearch"));
}

TEST_F(PatientSearch, EnterInAFieldConfirmsOnlyARowThatAnswersTheFields)
{
    show(Mode::Patient, {{{"ID", 1}}});
    listenTo({"AfterSearch", "DblClkPatient"});
    // Taking the events inside the helper empties the record, so each expectation sees a single
    // key press.
    const auto enter = [this] {
        user::press("Enter");
        return takeEvents();
    };
    user::click("txtLName");
    EXPECT_THAT(enter(), ElementsAre("DblClkPatient"));
    // The row on show was found for other criteria, so Enter must search again and not confirm it.
    // A change of gender below has the same effect as typed text.
    user::type("txtLName", "Novak");
    EXPECT_THAT(enter(), ElementsAre("AfterSearch"));
    user::choose("cmbGender", "Male");
    EXPECT_THAT(enter(), ElementsAre("AfterSearch"));

    // In the grid, the user has the row before their eyes.
    user::type("txtFName", "A");
    user::click("grdResults", forms::Cell{1, 0});
    EXPECT_THAT(enter(), ElementsAre("DblClkPatient"));

    finds(patientSearch, {{{"ID", 1}}, {{"ID", 2}, {"LastName", Null()}}});
    user::type("txtFName", "B");
    // The first Enter starts the search that fails, and the second must not confirm what that
    // search left in the grid.
    EXPECT_THAT(enter(), IsEmpty());
    EXPECT_THAT(enter(), IsEmpty()) << "the half-written row";
}

TEST_F(PatientSearch, TheGateHoldsBackTheButtonButNotEnter)
{
    control->put("loadMutex", false);
    user::type("txtLName", "D");
    user::click("cmdSearch");
    // The click is dropped altogether, not held back for later: after Enter there is exactly one
    // call.
    EXPECT_THAT(exec->callsTo(patientSearch), IsEmpty());
    user::press("Enter");
    EXPECT_EQ(exec->callsTo(patientSearch).size(), 1U);
}

TEST_F(PatientSearch, SurvivesAHandlerThatReleasesIt)
{
    finds(patientSearch, {{{"ID", 1}}});
    const std::weak_ptr<CtlSearch> watched = control;
    // The exchange clears the fixture's pointer first, while the temporary it returns keeps the
    // control alive until remove has finished. The event is still being raised at that moment, so
    // the control must not touch itself through a pointer that has died.
    control->AfterSearchPatient.connect([this] { stage.window().remove(*std::exchange(control, nullptr)); });
    user::type("txtLName", "D");
    user::press("Enter");
    // Work still queued may hold the control a little longer, so it is given a chance to run
    // before the check.
    user::wait({});
    EXPECT_TRUE(watched.expired());
}

TEST_F(PatientSearch, ReportsAndFollowsItsHeights)
{
    // The variable may share its name with the namespace, because a lookup in front of :: ignores
    // variables.
    const auto& grid = dynamic_cast<grid::FlexGrid&>(*control->controls().back());
    show(Mode::Patient, std::vector<Record>(12, {{"ID", 1}}));
    // Twelve records and the headings make thirteen rows. RequiredHeight counts twelve of them and
    // HeightToDisplayAll all thirteen.
    EXPECT_EQ(control->call("RequiredHeight"), Variant(grid.top() + 12.0 * grid.RowHeight(0)));
    EXPECT_EQ(control->call("HeightToDisplayAll"), Variant(grid.top() + 13 * grid.RowHeight(0)));
    EXPECT_NEAR(grid.ColWidth(1), 1610, forms::twipsPerPixel);
    show(Mode::CareProvider, {{{"ID", 1}}});
    // With a single care provider, RequiredHeight is just the top of the grid, with no rows added.
    EXPECT_EQ(control->call("RequiredHeight"), Variant(double(grid.top())));

    const forms::Twips taller = grid.height() + 600;
    // Extra height goes to the grid in full, but a height of 900 leaves the grid as tall as it
    // was.
    control->put("Height", control->height() + 600);
    EXPECT_EQ(grid.height(), taller);
    control->put("Height", 900);
    EXPECT_EQ(grid.height(), taller);
}

TEST_F(PatientSearch, ReportsEachChangeOfItsAppearanceByName)
{
    Texts changed;
    control->PropertyChanged.connect([&](const std::string& name) { changed.push_back(name); });
    const Record look{{"BackColor", 0xC0FFFF},
                      {"BorderStyle", std::int16_t{1}},
                      {"Font", std::make_shared<forms::FontObject>()},
                      {"FontSize", 12.0F},
                      {"ForeColor", 255}};
    for (const auto& [name, value] : look) {
        control->put(name, value);
        EXPECT_EQ(control->call(name), value);
        // Emptying the list at each turn shows that a property announces itself once and under its
        // own name.
        EXPECT_THAT(std::exchange(changed, {}), ElementsAre(name));
    }
    // A refused value must not be announced, or a page would store a change that never happened.
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, control->put("FontSize", 0));
    EXPECT_THAT(changed, IsEmpty());
}

TEST_F(PatientSearch, ClearingLeavesOnlyTheModeAndTheHeadings)
{
    // Every kind of entry is filled first, so that the empty texts below result from the clearing
    // and not from a fresh control.
    user::choose("cmbGender", "Male");
    show(Mode::Person, {{{"ID", 1}}});
    user::choose("cmbSort2", "Sex");
    control->ClearEntryScreen();
    for (const char* name : {"txtLName", "cmbGender", "cmbSort2", "CountLabel"})
        EXPECT_EQ(user::read(name).text, "") << name;
    EXPECT_THAT(column("grdResults", 0), ElementsAre("PersonID"));
    EXPECT_EQ(control->call("GetPersonCount"), Variant(0));

    // This is the event that confirming a row raises in person mode.
    listenTo({"DblClkProvider"});
    // Row 0 is the only row left. Whether the click is refused with an error or goes through
    // without effect, no event may follow.
    try {
        user::doubleClick("grdResults", forms::Cell{0, 1});
    } catch (const Error&) { // The user cannot reach a grid that is off.
    }
    EXPECT_THAT(takeEvents(), IsEmpty()) << "The headings were confirmed as a person";
}

TEST(PatientSearchPage, FindsChoosesAndAddsOnTheServer)
{
    const test::StandInServer server;
    // If the page fails, the assertion ends the test here, as its rows would mean nothing.
    ASSERT_TRUE(test::pagePasses("searchui/reception.js", server.hostOptions()));
    // The left joins keep persons who are a patient or a care provider but not both, with an empty
    // field for what is missing: the third row has no CreatedBy but a type of 3. ORDER BY is
    // needed because the result is compared as one text.
    EXPECT_EQ(
        server.sql(R"(SELECT LastName, SSN, CreatedBy, CareProviderTypeID FROM Person LEFT JOIN Patient USING (PersonID)
                            LEFT JOIN CareProvider USING (PersonID) WHERE PersonID > 4000 ORDER BY PersonID)"),
        "Quill|999-01-0001|4|\nSparrow|999-01-0002|4|\nAshgrove|999-01-0003||3\n");
}

} // namespace
} // namespace qpx::searchui
