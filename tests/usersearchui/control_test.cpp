#include "common/ssn.h"
#include "platform/forms/label.h"
#include "tests/support/page.h"
#include "tests/support/search_control.h"
#include "tests/support/stand_in_server.h"
#include "usersearchui/ctl_search.h"
#include "xmlclient/markers.h"

namespace qpx::usersearchui {
namespace {

using data::FieldType;
using data::Recordset;
using forms::Cell;
using test::Texts;
using test::Values;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
namespace user = forms::user;

constexpr auto search = "QPXUserSearch.QPXSearch.SearchUserWithCareProviderFlag";
constexpr auto countQuery = "QPXDataAccess.IDataAccess.SQLExecuteReturningRS";
constexpr auto configuration = "QPXSysConServer.QPXSystemConfig.GetData";
constexpr auto usersOfSite = "QPXUserServer.QPXUser.GetUsersBySiteID";
constexpr auto setData = "QPXUserServer.QPXUser.SetData";
constexpr auto addCode = "QPXUserServer.QPXUser.AddNewUserCode";

// A row in the column order of find(), with names, SSN and gender left null. The flag 1 marks a
// care provider, who cannot be selected.
Values staff(int flag, const char* username, int id, const Variant& birthDate = Null())
{
    return {flag, username, Null(), Null(), Null(), Null(), Null(), birthDate, id};
}

// An object where a recordset or a plain result is expected. The control meets it with a type
// mismatch, except in DoesThisUsernameExist, which answers false.
Variant refusedSession()
{
    return std::make_shared<xmlclient::QPXXMLAuthReturn>();
}

class UserSearch : public test::SearchControlTest<CtlSearch> {
protected:
    // The base fixture has already handed over the call object. Listening begins after the server
    // name is set, so nothing raised by that gets into the log.
    UserSearch()
    {
        control->setServerName("clinic");
        listenTo({"AfterSearchUser", "SelectedUser", "AddedUser", "EnableSelect", "DisableSelect", "AfterSearch"});
    }

    void find(const std::vector<Values>& users)
    {
        answer(search, Recordset::create({{"CareProviderFlag", FieldType::SmallInt},
                                          {"UserName"},
                                          {"FirstName"},
                                          {"MiddleName"},
                                          {"LastName"},
                                          {"SSN"},
                                          {"GenderID", FieldType::SmallInt},
                                          {"DateOfBirth", FieldType::Date},
                                          {"UserID", FieldType::Integer}},
                                         users));
        // Unlike SearchUser, this shows a failure in a message box, so a test that expects one
        // must take the message from the stage.
        control->StartSearchUser();
    }

    Variant selectedUsername() const { return control->GetSelectedUser().at(1); }
    grid::FlexGrid& grid() const
    {
        // One star is for the iterator and one for the pointer behind it. The cast to a reference
        // throws if grdUser is no FlexGrid.
        return dynamic_cast<grid::FlexGrid&>(
            **std::ranges::find(control->controls(), "grdUser", &forms::Control::name));
    }
};

TEST_F(UserSearch, SendsTheCriteriaAsTypedAfterAReloadOfTheGenders)
{
    // The second name loads the genders again. The list must still hold each of them once, by name
    // and behind a blank item, not in the order in which genders() gives them.
    control->setServerName("again");
    EXPECT_EQ(user::read("CmbGender").items, Texts({"", "Female", "Male", "Unknown"}));

    control->setFocus();
    // Three presses of Down reach Male, the third item, whose GenderID 7 is sent as text.
    for (const char* key : {"u", "Tab", " ", "f", "Tab", "m", "Tab", "'", "Tab", "Down", "Down", "Down", "Tab"})
        user::press(key);
    user::type("txtSSN", "900112222");
    user::type("txtDOB", "010203");
    find({staff(0, "a", 1)});
    // The SSN and the date are typed as bare digits and sent as the fields format them: 010203
    // goes out as 01/02/2003. The blank before the f and the lone quote are sent untouched.
    EXPECT_EQ(lastArguments(search),
              Values({"u", " f", "m", "'", "900-11-2222", "01/02/2003", "7", "", std::int16_t{1}, std::int16_t{0}}));
}

TEST_F(UserSearch, FillsTheGridByUsernameAndLeavesNothingOfAnEarlierUser)
{
    // The rows arrive as zed, ada and are shown as ada, zed. Nulls become empty cells, but a
    // missing SSN reads Unknown. GenderID 8 becomes F, the StandardName without its blanks, and
    // 3/9/1980 is padded to 03/09/1980.
    find({staff(0, "zed", 2), {1, "ada", "Ada", "N", "Okafor", "900-11-2222", 8, "3/9/1980", 1}});
    EXPECT_THAT(*user::read("grdUser").cells,
                ElementsAre(Texts{"1", "ada", "Ada", "N", "Okafor", "900-11-2222", "F", "03/09/1980", "1"},
                            Texts{"0", "zed", "", "", "", "Unknown", "", "", "2"}));
    const forms::Color grey = grid().formatAt({0, 4}).foreColor;
    EXPECT_EQ(grey, forms::rgb(0xB1, 0xB1, 0xB1));

    // zed now takes row 0, where ada's values and the grey of a care provider stood; neither may
    // remain.
    find({staff(0, "zed", 2)});
    EXPECT_EQ(control->call("GetSelectedUser"), Variant(Values{"0", "zed", "", "", "", "Unknown", "", "", "2"}));
    EXPECT_NE(grid().formatAt({0, 4}).foreColor, grey);
    // In both searches the only selectable user was the last, and nobody was preselected.
    EXPECT_THAT(takeEvents(), ElementsAre("DisableSelect", "AfterSearchUser", "AfterSearchUser"));
}

TEST_F(UserSearch, OnlyUsersWhoAreNoCareProvidersCanBeSelected)
{
    // a carries the flag, so the selection starts on b in row 1.
    find({staff(1, "a", 1), staff(0, "b", 2), staff(0, "c", 3)});
    EXPECT_THAT(takeEvents(), ElementsAre("EnableSelect", "AfterSearchUser"));
    EXPECT_EQ(selectedUsername(), Variant("b"));

    // A double click reports the state of the selection twice, and SelectedUser follows only where
    // the user can be chosen.
    user::doubleClick("grdUser", Cell{0, 2});
    EXPECT_THAT(takeEvents(), ElementsAre("DisableSelect", "DisableSelect"));
    user::doubleClick("grdUser", Cell{2, 2});
    EXPECT_THAT(takeEvents(), ElementsAre("EnableSelect", "EnableSelect", "SelectedUser"));
    EXPECT_EQ(selectedUsername(), Variant("c"));
    // From c in row 2, Up leads to b, who can be selected, and then to a, who cannot. A key raises
    // one event where the double click raised two.
    for (const char* moved : {"EnableSelect", "DisableSelect"}) {
        user::press("Up");
        EXPECT_THAT(takeEvents(), ElementsAre(moved));
    }

    // A search without a match still raises AfterSearchUser and returns the focus to the username.
    // The double click on an empty row must add no event.
    find({});
    EXPECT_THAT(stage.takeMessages(), ElementsAre("No Matches Found"));
    EXPECT_TRUE(user::read("txtUserID").focused);
    user::doubleClick("grdUser", Cell{1, 2});
    EXPECT_THAT(takeEvents(), ElementsAre("AfterSearchUser"));
    EXPECT_EQ(control->call("GetUserCount"), Variant(0));
}

TEST_F(UserSearch, AHeadingSortsEveryRowTheFirstIncluded)
{
    find({staff(0, "a", 10), staff(0, "B", 9, "1/1/1990"), staff(1, "c", 100, "12/31/1950"),
          staff(0, "d", 2, "6/6/1970")});
    takeEvents();
    // Heading n sorts column n + 1 of the grid, since the flag in column 0 has no heading. By date
    // the oldest comes first and the missing one last, by ID 9 stands before 10 and 100, and by
    // name B stands between a and c. Each time the selection goes to the first user without the
    // flag: d below the care provider c, then d and a in the top row.
    for (const auto& [heading, order, selected] : {std::tuple(6, Texts{"c", "d", "B", "a"}, "d"),
                                                   {7, {"d", "B", "a", "c"}, "d"},
                                                   {0, {"a", "B", "c", "d"}, "a"}}) {
        user::click("grdTitle", Cell{0, heading});
        EXPECT_EQ(column("grdUser", 1), order);
        EXPECT_EQ(selectedUsername(), Variant(selected));
    }
    // The selection has moved from one selectable user to another, which is not reported.
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(UserSearch, ACareProviderWhoComesUnderTheSelectionIsNoChoice)
{
    // Sorting before any search must raise nothing.
    user::click("grdTitle", Cell{0, 7});
    EXPECT_THAT(takeEvents(), IsEmpty());
    // By name, a is on top and can be chosen. By ID the care provider c takes the top row, and the
    // selection is withdrawn even though a could still be chosen in the last row.
    find({staff(0, "a", 3), staff(1, "b", 2), staff(1, "c", 1)});
    takeEvents();
    user::click("grdTitle", Cell{0, 7});
    EXPECT_EQ(column("grdUser", 1), Texts({"c", "b", "a"}));
    EXPECT_THAT(takeEvents(), ElementsAre("DisableSelect"));
    // With nobody selected, the selection is painted white.
    EXPECT_EQ(grid().style().BackColorSel, forms::Color::White);

    find({staff(1, "c", 1)});
    EXPECT_THAT(takeEvents(), ElementsAre("DisableSelect", "AfterSearchUser"));
}

TEST_F(UserSearch, TheCellsStayUnderTheirHeadings)
{
    find(std::vector<Values>(40, staff(0, "a", 1)));
    user::click("grdUser", Cell{1, 8});
    for (const char* key : {"Right", "Right", "End", "Ctrl+End"})
        user::press(key);
    // The keys try to push the grid sideways from its last column. Column 1 can stand at 0 only
    // while the grid has not scrolled and the flag column before it takes no width.
    EXPECT_EQ(grid().ColPos(1), 0);
}

TEST_F(UserSearch, AnSsnAndABirthDateFitTheirColumns)
{
    for (const auto& [col, text] : {std::pair(5, "900-11-2222"), {7, "03/09/1980"}}) {
        // The label borrows the grid's font, so its caption is as wide as the same text in a cell.
        // A new font or column width that would cut off the text fails here.
        auto& sample = control->add<forms::Label>("sample", {}, text);
        sample.setFont(grid().font());
        EXPECT_LT(sample.captionWidth(), grid().ColWidth(col)) << text;
    }
}

TEST_F(UserSearch, ShowsAFailedSearchInABoxButPassesADirectOnesErrorOn)
{
    // StartSearchUser turns the error into a box and raises no event, not even AfterSearchUser.
    // SearchUser lets the same error 13 reach its caller.
    answer(search, refusedSession());
    control->StartSearchUser();
    EXPECT_THAT(stage.takeMessages(), ElementsAre("Type mismatch\r\nError Number: 13"));
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_ERROR(ErrorCode::TypeMismatch, control->SearchUser());
}

TEST_F(UserSearch, ItsChecksAreStricterAboutBlanksAndDotsThanThePatientSearchs)
{
    // `kept` is the text after the field is left, and an empty message means that it was accepted.
    // Misplaced dashes are put right, but a leading blank or a date with dots is refused and stays
    // as typed. 01011700 is formatted first and refused afterwards, and 40 letters are cut to 32
    // without a word.
    const struct {
        std::string field, typed, kept, message = "";
    } cases[] = {
        {"txtSSN", "1-2-3456789", "123-45-6789"},
        {"txtSSN", "UNKNOWN", "UNKNOWN"},
        {"txtSSN", " 123456789", " 123456789", common::invalidSsnMessage},
        {"txtDOB", "1.2.2003", "1.2.2003", "Not a valid date"},
        {"txtDOB", "01011700", "01/01/1700", "Please enter a date after 1752"},
        {"txtUserID", "rené", "rené", "Special characters may not be entered in the user name field!"},
        {"txtLName", std::string(40, 'x'), std::string(32, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + " " + c.typed);
        user::type(c.field, c.typed);
        user::press("Tab");
        EXPECT_EQ(user::read(c.field).text, c.kept);
        EXPECT_EQ(stage.takeMessages(), c.message.empty() ? Texts{} : Texts{c.message});
        // Leaves no refused text behind for the next case.
        user::type(c.field, "");
    }
}

TEST_F(UserSearch, FollowsItsSizeRules)
{
    EXPECT_EQ(grid().bounds().bottom(), control->height() - 40);
    // The two rows that the grid has from the start, its border of a pixel, and the 1720 twips beside the grid.
    EXPECT_EQ(control->call("HeightToDisplayAll"), Variant(1720 + 2 * grid().RowHeight(0) + 2 * 15));
    // 4615 less the 1720 twips beside the grid makes 2895, and 2200 makes 480.
    control->put("Height", 4615);
    EXPECT_EQ(grid().height(), 2895);
    control->put("Height", 2200);
    EXPECT_EQ(grid().height(), 480);
    // VisibleGrid already reads false here, though the grid still has 480 twips. Setting it to
    // false then brings the control down to 650.
    EXPECT_FALSE(control->VisibleGrid());
    control->put("VisibleGrid", false);
    EXPECT_EQ(control->call("Height"), Variant(650));
}

TEST_F(UserSearch, KeepsItsGridInsideAtEveryHeight)
{
    std::vector<Values> many;
    // Starting at 10 gives every name two digits, so that the order by name is also that by ID and
    // user49 comes last.
    for (int id = 10; id < 50; ++id)
        many.push_back(staff(0, ("user" + std::to_string(id)).c_str(), id));
    find(many);

    // Below its top the grid has no room at all, and keeps none.
    const struct {
        forms::Twips height;
        forms::Twips grid;
    } cases[] = {{6000, 4280}, {4515, 2795}, {9000, 7280}, {1750, 30}, {1700, 0}, {600, 0}, {2200, 480}, {6000, 4280}};
    // The grid gets the height less 1720, so 1750 leaves 30, but never less than 0. The heights go
    // up and down and return to 6000, since the result must not depend on the height before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        control->put("Height", c.height);
        EXPECT_EQ(grid().height(), c.grid);
        // An empty grid ends at its own top, which may lie below the edge of a very low control.
        EXPECT_LE(grid().bounds().bottom(), std::max(c.height, grid().top()));
    }
    // A refused height leaves the last one in force.
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, control->put("Height", -1));
    EXPECT_EQ(control->height(), 6000);

    user::click("grdUser", Cell{0, 1});
    // Row 39 is the last of the 40 and lies outside the view until the grid scrolls.
    user::press("Ctrl+End");
    EXPECT_TRUE(grid().RowIsVisible(39));
    EXPECT_EQ(selectedUsername(), Variant("user49"));
}

TEST_F(UserSearch, ShowsEveryRowWithoutAScrollBarAtTheHeightToDisplayAll)
{
    // Finding nobody leaves the grid with the two rows that it has from the start.
    for (const int count : {0, 1, 12, 40}) {
        SCOPED_TRACE(count);
        std::vector<Values> users;
        for (int id = 0; id < count; ++id)
            users.push_back(staff(0, ("user" + std::to_string(id + 10)).c_str(), id));
        find(users);
        // Drops the message that a search for nobody puts up.
        stage.takeMessages();

        const Variant needed = control->call("HeightToDisplayAll");
        control->put("Height", needed);
        const int last = grid().Rows() - 1;
        const grid::Viewport view = grid().viewport();
        EXPECT_FALSE(view.verticalBar);
        EXPECT_TRUE(grid().RowIsVisible(last));
        // The absence of a bar does not prove that the last row fits, so its lower edge is checked
        // as well.
        EXPECT_LE(grid().RowPos(last) + grid().RowHeight(last), view.size.height);
        EXPECT_LE(grid().bounds().bottom(), control->height());

        // Any lower, and the last row no longer fits.
        control->put("Height", toLong(needed) - 1);
        EXPECT_TRUE(grid().viewport().verticalBar || !grid().rowAxis().fits(grid().viewport().size.height));
    }
}

class AddingAUser : public UserSearch {
protected:
    // Prepares a save that succeeds: the next ID is 101, the site is 3, and the site's users are
    // one without a name and one called Taken between blanks.
    AddingAUser()
    {
        answer("QPXUserServer.QPXUser.GetNextID", 101);
        answer(configuration, Recordset::create({{"LocalSiteID", FieldType::Integer}}, {{3}}));
        answer(usersOfSite, Recordset::create({{"Username"}}, {{Null()}, {" Taken "}}));
        // Looks for one quoted SSN in the SQL text, so 900-00-0001 is taken and any other number
        // is free.
        exec->answer(countQuery, [](Arguments arguments) {
            const bool taken = toString(arguments[0].value()).find("'900-00-0001'") != std::string::npos;
            return Recordset::create({{"Num", FieldType::Integer}}, {{taken ? 1 : 0}});
        });
        answer("QPXUserServer.QPXUser.GetData", record);
        // An empty answer counts as success for both calls.
        answer(setData, {});
        answer(addCode, {});
    }

    // Fills the required fields only. Each text is the name of its field, so a value saved in the
    // wrong column shows at once.
    static void enterUser()
    {
        user::choose("CmbGender", "Male");
        for (const char* field : {"txtUserID", "txtFName", "txtLName"})
            user::type(field, field);
    }

    // The opening words of the message are enough. The focus must be on the field that the user
    // has to correct.
    void expectRefusal(const char* message, const char* field)
    {
        control->AddNew();
        EXPECT_THAT(stage.takeMessages(), ElementsAre(StartsWith(message)));
        EXPECT_TRUE(user::read(field).focused) << message;
    }

    // GetData hands out this recordset, so a test can read here what AddNew has filled in. As a
    // member with an initializer it exists before the constructor's body passes it on.
    data::RecordsetPtr record = Recordset::create({{"UserID"},
                                                   {"SiteID"},
                                                   {"Username"},
                                                   {"FirstName"},
                                                   {"MiddleName"},
                                                   {"LastName"},
                                                   {"SSN"},
                                                   {"DateOfBirth"},
                                                   {"GenderID"},
                                                   {"Enabled"},
                                                   {"UserDeactivated"}});
};

TEST_F(AddingAUser, SavesTheRecordAndThenTellsThePage)
{
    enterUser();
    user::click("chkUserEnabled");
    user::type("txtSSN", "Unknown");
    control->AddNew();

    Values saved;
    for (std::size_t column = 0; column < record->columns().size(); ++column)
        saved.push_back(record->value(column));
    // 101 and 3 come from the prepared answers, and 7 is Male. An SSN of Unknown and an empty
    // birth date are saved as null, but an empty middle name as empty text.
    EXPECT_EQ(saved, Values({"101", "3", "txtUserID", "txtFName", "", "txtLName", Null(), Null(), "7", "1", "0"}));
    EXPECT_EQ(lastArguments(setData), Values{record});
    EXPECT_EQ(lastArguments(addCode), Values{"101"});
    EXPECT_EQ(control->call("AddedUser"), Variant(101));
    EXPECT_THAT(takeEvents(), ElementsAre("AddedUser"));
    // Unknown is no number that could be taken, so nothing is counted.
    EXPECT_THAT(exec->callsTo(countQuery), IsEmpty());
}

TEST_F(AddingAUser, RefusesOneThingAfterAnother)
{
    // Each step mends only what the last refusal named, so the order of the messages is the order
    // of the checks. The username taken is entered early, but its clash is reported last, after
    // the SSN has passed.
    expectRefusal("Gender is required", "CmbGender");
    user::choose("CmbGender", "Female");
    expectRefusal("Username is required", "txtUserID");
    user::type("txtUserID", "taken");
    expectRefusal("First and Last name are required", "txtFName");
    user::type("txtFName", "A");
    expectRefusal("First and Last name are required", "txtLName");
    user::type("txtLName", "B");
    // A missing SSN is only advised against, in a question. The answer No stops the save and leads
    // to the field.
    stage.answers = {"No"};
    expectRefusal("It is recommended", "txtSSN");
    // The field has not been left, so it still holds the bare digits.
    user::type("txtSSN", "900000001");
    expectRefusal("This SSN already exists", "txtSSN");
    user::type("txtSSN", "9001");
    expectRefusal("You have entered an invalid SSN", "txtSSN");
    user::type("txtSSN", "900000002");
    // The server's name is " Taken ", so neither case nor outer blanks make a difference.
    expectRefusal("This username already exists", "txtUserID");
    EXPECT_THAT(exec->callsTo(setData), IsEmpty());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(AddingAUser, ARefusedSessionIsNoSuccess)
{
    enterUser();
    // At first only addCode fails, after setData has succeeded. Then setData fails too and AddNew
    // stops before addCode, which is why addCode is called once in all.
    for (const char* method : {addCode, setData}) {
        answer(method, refusedSession());
        EXPECT_ERROR(ErrorCode::TypeMismatch, control->AddNew());
    }
    EXPECT_EQ(exec->callsTo(addCode).size(), 1U);
    EXPECT_THAT(takeEvents(), IsEmpty());

    answer(configuration, refusedSession());
    answer(usersOfSite, refusedSession());
    Variant site = 5;
    // Without a recordset the name counts as free, and the caller's site is overwritten with -1.
    EXPECT_EQ(control->call("DoesThisUsernameExist", inOut(site), "taken"), Variant(false));
    EXPECT_EQ(site, Variant(std::int16_t{-1}));
}

TEST_F(AddingAUser, NoValueChangesTheCountQuery)
{
    // An empty SSN and these two placeholders are answered without asking the server.
    for (const char* placeholder : {"", "000-00-0000", "999999999"})
        EXPECT_EQ(control->call("DoesThisSSNExist", 1, placeholder), Variant(false));
    // The site must be a number as a whole; text with more behind the 1 is an error before any
    // query is sent.
    EXPECT_ERROR(ErrorCode::TypeMismatch, control->call("DoesThisSSNExist", "1 OR 1=1", "900-00-0001"));
    EXPECT_THAT(exec->callsTo(countQuery), IsEmpty());

    // The site is read as the number -1. The SSN loses its outer blanks and has each quote
    // doubled, so 1' OR ''=' becomes 1'' OR ''''='' and remains a single literal.
    control->call("DoesThisSSNExist", " -1 ", " 1' OR ''=' ");
    EXPECT_EQ(lastArguments(countQuery),
              Values({"SELECT COUNT(*) AS Num FROM Users WHERE SSN = '1'' OR ''''=''' AND SiteID = -1", "user"}));
}

TEST(UserSearchPage, AddsAndFindsAUserOnTheServer)
{
    const test::StandInServer server;
    // Without a user added by the page the query below would tell nothing, so a failure ends the
    // test here.
    ASSERT_TRUE(test::pagePasses("usersearchui/staff.js", server.hostOptions()));
    // The join lists only users who also have a row in UserCode, so the line proves both inserts.
    EXPECT_EQ(server.sql("SELECT Username, SiteID, SSN, date(DateOfBirth) FROM Users JOIN UserCode USING (UserID)"),
              "ivale|1|999-02-0001|1990-06-22\n");
}

} // namespace
} // namespace qpx::usersearchui
