/*
 * Checks the control's patient queries and updates against a small SQLite database, which the
 * fixture loads from a script before each test that uses it. Searches and look-ups are judged by
 * the recordsets they return, and changes by running the sqlite3 program on the same file. The
 * control finds the database through registry values, and the later tests alter these to provoke
 * failures or to go through ODBC. The conversion of birth dates is tested on its own, without a
 * database.
 */
#include "cardiolink/birth_date.h"
#include "platform/automation/text.h"
#include "tests/cardiolink/fixture.h"
#include "tests/platform/data/fixtures.h"
#include "tests/support/process.h"

namespace qpx::cardiolink {
namespace {

using testing::ElementsAre;

/// On the simulated workstation's database, read back with SQLite's own program.
class Patients : public CardioLink {
protected:
    // The base class has already put files into drive_c/MDW, so the folder exists when sqlite3
    // creates the database in it.
    Patients()
    {
        sql(".read '" + test::sourcePath("standins/workstation/database.sql").string() + "'");
        registerConnection("Provider", "SQLite");
        registerConnection("Data Source", "c:\\MDW\\mdw.sqlite");
    }

    static std::string sql(const std::string& statement)
    {
        const std::string file = test::profilePath("drive_c/MDW/mdw.sqlite");
        // The empty init file keeps a user's own sqlite3 settings from changing the output.
        // Columns are separated by | and each row ends in a line break, which the expected texts
        // rely on.
        return test::runProgram({"sqlite3", "-init", "/dev/null", "-batch", file, statement}).output;
    }

    // Keeps two outcomes apart: "none" is no recordset at all, while an empty text is a recordset
    // without rows.
    static std::string numbersIn(const data::RecordsetPtr& rows) { return rows ? listOf(*rows, "PatNumber") : "none"; }
};

TEST_F(Patients, TheSearchDropsCriteriaUntilSomeoneIsFound)
{
    // With Wei, X, O'Neil, 1/1/2000 and 1, the four other criteria are dropped before the last
    // name alone finds 10003 and 10002. The last name is not dropped, so Nobody finds none, and a
    // search left with only a wrong birth date does not fall back to the full list.
    const struct {
        Variant number, first, middle, last, dob, ssn;
        const char* found;
    } cases[] = {
        {"", "", "", "", "", "", "10001,10003,10002,10004"},
        {10004, "Maria", "", "Alvarez", "", "", "10004"},
        {"unknown", Null(), Variant(), "o'neil", "", "", "10003,10002"},
        {"", "", "", "Nobody", "", "", "none"},
        {"", "", "", "O'N", "", "", "none"},
        {"", "", "", "%a%", "", "", "10001,10004"},
        {"", "", "", "' OR ''='", "", "", "none"},
        {"", "", "", "", "04/12/1961", "", "10001,10004"},
        {"", "", "", "", "19481130", "", "10002"},
        {"", "", "", "", "", "900-44-5566", "10002"},
        {"", "", "", "", "", 900112233, "10001"},
        {"", "", "", "O'Neil", "", "900445566", "10002"},
        {"", "Wei", "", "", "", "900-11-2233", "10004"},
        // The SSN goes first, then the birth date, the middle name and the first name.
        {"", "", "", "O'Neil", Date::from({1979, 2, 3}), "900445566", "10003"},
        {"", "Sean", "", "O'Neil", "2/3/1979", "", "10002"},
        {"", "Sean", "M", "O'Neil", "", "", "10002"},
        {"", "Wei", "X", "O'Neil", "1/1/2000", "1", "10003,10002"},
        {"", "Maria", "L", "Nobody", "4/12/1961", "", "none"},
        {"", "", "", "", "1/1/2000", "900445566", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbersIn(control->PatientSearch(c.number, c.first, c.middle, c.last, c.dob, c.ssn)), c.found)
            << "case " << &c - cases;
    // A date that does not exist raises an error; it is not treated as one more criterion to drop.
    EXPECT_ERROR(ErrorCode::TypeMismatch, control->PatientSearch("", "", "", "Zhang", "2/30/1961", ""));
}

TEST(BirthDate, IsTakenOnlyWhenItIsCompleteAndInOrder)
{
    for (const char* text : {"4/12/1961", " 04-12-61 ", "19610412", "1961-04-12T00:00:00", "1961-04-12 00:00:00.000",
                             "April 12, 1961", "12 Apr 1961", "4/12/1961 12:00:00 AM"})
        EXPECT_EQ(birthDateParameter(text), Variant(Date::from({1961, 4, 12}))) << text;
    // Each of these lacks a part or has one out of range; 13/4/1961 is not reread as 13 April.
    for (const char* text : {"4/12", "4/1961", "April 1961", "10:30", "4/12 10:30", "13/4/1961", "2/30/1961"})
        EXPECT_ERROR(ErrorCode::TypeMismatch, birthDateParameter(text)) << text;
}

TEST_F(Patients, ASearchElementIsToldItsFilter)
{
    // Null as the filter means that the attribute is absent, as after a search by PSPatID. The
    // last case overwrites the old critera, doubles the quote, seeks the SSN with and without
    // dashes, and drops no criterion although nothing matches.
    const std::tuple<std::string, std::string, Variant> cases[] = {
        {"", "10001,10003,10002,10004", ""},
        {"PSPatID='10001' LastName='Zhang'", "10001", Null()},
        {"SSN='900445566' DOB='1/1/2000' LastName=\"O'Neil\" critera='old'", "none",
         "PatLastName LIKE 'O''Neil' AND PatDOB = '1/1/2000' AND "
         "(PatAltNumber = '900445566' OR PatAltNumber = '900-44-5566')"},
    };
    for (const auto& [attributes, found, filter] : cases) {
        const auto search = xml::Document::parse("<any " + attributes + "/>")->documentElement();
        EXPECT_EQ(numbersIn(control->PatientSearchXML(search)), found);
        EXPECT_EQ(search->getAttribute("critera"), filter);
    }
}

TEST_F(Patients, LookUpsGiveARecordsetEvenWhenItIsEmpty)
{
    const auto holder = control->WAPatientIDExists("10002");
    ASSERT_EQ(holder->columns().size(), 4u);
    EXPECT_EQ(holder->value(1), Variant(Null()));
    EXPECT_EQ(holder->value(3), Variant(Date::from({1948, 11, 30})));

    EXPECT_EQ(numbersIn(control->patientLookupbyPatID("P3")), "10003");
    EXPECT_EQ(numbersIn(control->patientLookupbyPatID("P3' OR ''='")), "");
    EXPECT_EQ(numbersIn(control->patientLookupbyTestID("T2")), "10004");
    EXPECT_FALSE(control->patientLookupbyTestID("T2")->findColumn("tstid"));

    EXPECT_EQ(control->ChangePatientID("10002", "A'1; --"), "A'1; --");
    // The new number is returned even where no patient has the old one; the list below shows that
    // only 10002 changed.
    EXPECT_EQ(control->ChangePatientID("unknown", "7"), "7");
    EXPECT_EQ(sql("SELECT group_concat(PatNumber) FROM Patient"), "10001,A'1; --,10003,10004\n");
}

TEST_F(Patients, AnUpdateWritesOnlyWhenSomethingDiffers)
{
    const std::string before = sql("SELECT * FROM Patient");
    // The first call repeats what is stored and the second names no patient. Both report success,
    // and comparing whole rows shows that PatLastModified did not move either.
    EXPECT_TRUE(control->UpdatePatientInfo("10002", "Sean", "O'Neil", "", "900445566", "11/30/1948", 1, 1, 1, -1));
    EXPECT_TRUE(control->UpdatePatientInfo("unknown", "A", "B", "C", "1", "1/1/2000", 1, 1, 1, 1));
    EXPECT_EQ(sql("SELECT * FROM Patient"), before);

    EXPECT_TRUE(control->UpdatePatientInfo("10002", "SEÁN", "O'Neil \"Jr\"; --", "?", "", "Dec 1, 1948", 2, 2, 0, 1));
    // Only a row stamped by this update passes the filter, as 2024-03-15 09:30:00 sorts after the
    // bare date.
    EXPECT_EQ(sql("SELECT * FROM Patient WHERE PatLastModified > '2024-03-15'"),
              "P2|10002|SEÁN|?|O'Neil \"Jr\"; --|1948-12-01 00:00:00||F|B|0|255|2024-03-15 09:30:00\n");
}

TEST_F(Patients, CodesBecomeLettersAndAnUnknownFlagYieldsOnlyToNo)
{
    // The cases run in order on one patient, so each flag meets what the one before it left: a
    // blank stays under 1 and -1 and gives way to 0, then -1 keeps the 0, 2 makes it 255, -1 keeps
    // that, and 0 brings back 0.
    const struct {
        std::int16_t code, flag;
        const char* stored;
    } cases[] = {
        {0, 1, "U|U|"},     {1, -1, "M|C|"}, {2, 0, "F|B|0"}, {3, -1, "U|O|0"}, {4, 2, "U|I|255"},
        {5, -1, "U|A|255"}, {6, 0, "U|H|0"}, {7, 0, "U|O|0"}, {-1, 0, "U|O|0"},
    };
    for (const auto& c : cases) {
        control->UpdatePatientInfo("10003", "", "", "", "", "", c.code, c.code, c.flag, -1);
        // The condition on PatDOB also proves that an empty birth date was stored as Null:
        // otherwise no row would be printed.
        EXPECT_EQ(sql("SELECT PatGender, PatEthnicCode, PatSmoking FROM Patient WHERE PatID = 'P3' AND PatDOB IS NULL"),
                  std::string(c.stored) + "\n");
    }
}

TEST_F(Patients, FailuresAreRaisedExceptByTheUpdateWhichShowsThem)
{
    const auto update = [&](const char* dob) {
        return control->UpdatePatientInfo("10001", "A", "B", "", "", dob, 0, 0, 0, 0);
    };
    EXPECT_FALSE(update("yesterday"));
    EXPECT_EQ(sql("SELECT PatFirstName FROM Patient WHERE PatID = 'P1'"), "Maria\n");

    registerConnection("Data Source", "");
    EXPECT_EQ(test::errorOf([&] { control->WAPatientIDExists("1"); }).source(), "GetWAConnection");
    EXPECT_FALSE(update(""));
    // Only the two failed updates show a message; the error from WAPatientIDExists goes to its
    // caller alone.
    EXPECT_THAT(stage.takeMessages(),
                ElementsAre("Error# 13 in UpdatePatientInfo - Type mismatch",
                            "Error# 55000 in UpdatePatientInfo - Unable to open connection to Welch Allyn database!"));

    registerConnection("Provider", "MSDASQL");
    registerConnection("Data Source", "NoSuchSource");
    EXPECT_ERROR(data::DataError::Failed, control->ChangePatientID("1", "2"));
    EXPECT_FALSE(update(""));
    EXPECT_THAT(stage.takeMessages(), ElementsAre(testing::Not(testing::HasSubstr(password))));
}

TEST_F(Patients, TheSearchRunsThroughAnOdbcDataSource)
{
    data::addDataSource("Workstation", "drive_c/MDW/mdw.sqlite");
    registerConnection("Provider", "MSDASQL");
    registerConnection("Data Source", "Workstation");

    // Reached by data source name, the same file must give the same order as before, and a birth
    // date that is a date and not text.
    const auto found = control->PatientSearch("", "", "", "O'Neil", "", "");
    ASSERT_EQ(numbersIn(found), "10003,10002");
    EXPECT_EQ(found->value("PatDOB"), Variant(Date::from({1979, 2, 3})));
}

} // namespace
} // namespace qpx::cardiolink
