// The clinic's staff, for the user search.

#include "standins/server/criteria.h"
#include "standins/server/site.h"

namespace qpx::standins {
namespace {

// Answers searches for staff and takes in new users, all from tables that are filled when the
// topic is set up. A search turns its arguments into criteria for one statement. Adding a user is
// spread over separate calls: one draws a number, one stores the rows that are marked as new, and
// one records the user's code. No handler checks that the others have run, so the caller has to
// put the number it has drawn into the row itself.
constexpr auto tables = R"(
    CREATE TABLE SystemConfig (LocalSiteID INT);
    INSERT INTO SystemConfig VALUES (1);
    CREATE TABLE Counter (Name VARCHAR(20), LastID INT);
    INSERT INTO Counter VALUES ('UserID', 100);
    CREATE TABLE UserCode (UserID INT PRIMARY KEY);

    CREATE TABLE Users (UserID INT PRIMARY KEY, SiteID INT, Username NVARCHAR(32), FirstName NVARCHAR(32),
                        MiddleName NVARCHAR(32), LastName NVARCHAR(32), SSN VARCHAR(11), DateOfBirth DATETIME,
                        GenderID SMALLINT, Enabled SMALLINT, UserDeactivated SMALLINT, CareProviderFlag SMALLINT);
    INSERT INTO Users VALUES
        ( 1, 1, 'aosei',     'Amara',  NULL,     'Osei',     '901-11-0001', '1974-05-19', 2, 1, 0, 1),
        ( 2, 1, 'hdahl',     'Henrik', 'Olaf',   'Dahl',     '902-12-0002', '1966-11-02', 1, 1, 0, 1),
        ( 3, 1, 'pnair',     'Priya',  NULL,     'Nair',     '903-13-0003', '1985-02-27', 2, 1, 0, 1),
        ( 4, 1, 'bcole',     'Bianca', 'Rose',   'Cole',     '904-14-0004', '1991-08-14', 2, 1, 0, 0),
        ( 5, 1, 'dmarsh',    'Dexter', NULL,     'Marsh',    NULL,          '1979-12-30', 1, 1, 0, 0),
        ( 6, 1, 'ereyes',    'Elisa',  'Maria',  'Reyes',    '906-16-0006', '1988-04-03', 2, 1, 0, 0),
        ( 7, 1, 'frontdesk', 'Front',  NULL,     'Desk',     NULL,          NULL,         3, 1, 0, 0),
        ( 8, 1, 'gwhite',    'Glenn',  'Arthur', 'White',    '908-18-0008', '1958-07-21', 1, 0, 1, 0),
        ( 9, 1, 'jpark',     'Joon',   NULL,     'Park',     '909-19-0009', '1995-10-09', 1, 1, 0, 0),
        (10, 1, 'kboyle',    'Karen',  'Anne',   'Boyle',    '910-20-0010', '1969-01-16', 2, 1, 0, 0),
        (11, 1, 'lferraro',  'Luca',   NULL,     'Ferraro',  '911-21-0011', '1983-06-25', 1, 1, 0, 0),
        (12, 1, 'mtoure',    'Mariam', NULL,     'Toure',    '912-22-0012', '1999-03-08', 2, 1, 0, 0),
        (13, 1, 'rsingh',    'Ravi',   'Dev',    'Singh',    '913-23-0013', '1977-09-12', 1, 1, 0, 0),
        (14, 1, 'tlarsen',   'Tilda',  NULL,     'Larsen',   '914-24-0014', '1962-02-05', 2, 1, 0, 0),
        (15, 2, 'wholt',     'Wanda',  'Jean',   'Holt',     '915-25-0015', '1971-11-28', 2, 1, 0, 0);
)";

// The stored flag is 0 or 1 in the sample rows, so 2 is free to mean that either will do.
constexpr std::int16_t enabledOrNot = 2;

Variant searchUsers(Database& database, Call& call)
{
    // Arguments go by position, and number 7 is not read. In number 8, a 0 or 1 is passed on as
    // the wanted flag, while 2 is turned into the empty text that a blank field would give.
    return Criteria()
        .startingWith("Username", call.text(0))
        .startingWith("FirstName", call.text(1))
        .startingWith("MiddleName", call.text(2))
        .startingWith("LastName", call.text(3))
        .ssn("SSN", call.text(4))
        .onDay("DateOfBirth", call.text(5))
        .equal("GenderID", call.text(6))
        .equal("Enabled", toInteger(call[8]) == enabledOrNot ? "" : call.text(8))
        .select(database, "SELECT * FROM Users");
}

Variant drawIdentifier(Database& database, Call& call)
{
    // Raising and reading the counter in one statement keeps two callers from drawing the same
    // number. RETURNING sees the row after the update, so the first user number is 101, well clear
    // of the sample users 1 to 15. A name with no row in Counter changes nothing.
    return database.value("UPDATE Counter SET LastID = LastID + 1 WHERE Name = ? RETURNING LastID + 0", {call[0]});
}

Variant saveNewUsers(Database& database, Call& call)
{
    const auto users = objectAs<data::Recordset>(call[0]);
    for (; !users->eof(); users->MoveNext()) {
        // Rows that were changed or deleted are passed over as well; this method only ever
        // inserts.
        if (users->Status() != data::RowStatus::New)
            continue;
        std::vector<Variant> values;
        // Values are bound by position, so the recordset needs the twelve columns of Users in the
        // table's own order, as SELECT * in GetData returns them.
        for (std::size_t column = 0; column < users->columns().size(); ++column)
            values.push_back(users->value(column));
        // The last column is CareProviderFlag, and a row that leaves it NULL is stored with 0.
        database.execute("INSERT INTO Users VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, coalesce(?, 0))", values);
    }
    // Not reached if an insert throws, so the batch is updated only after the whole loop has run.
    users->UpdateBatch();
    return true;
}

const Topic users([](Site& site) {
    Database& database = site.database();
    database.define(tables);
    // Fixes the database as the first argument, which leaves a function of the call alone, as
    // site.method takes it. Without std::ref, bind_front would try to store a copy of the
    // database.
    const auto on = [&](auto method) { return std::bind_front(method, std::ref(database)); };

    site.method("QPXUserSearch.QPXSearch", "SearchUserWithCareProviderFlag", on(searchUsers));
    site.method("QPXSysConServer.QPXSystemConfig", "GetData",
                [&](Call&) { return database.query("SELECT * FROM SystemConfig"); });
    // Here the caller supplies the whole statement, not just values for it, so it goes through
    // readOnlyQuery and not through query.
    site.method("QPXDataAccess.IDataAccess", "SQLExecuteReturningRS",
                [&](Call& call) { return database.readOnlyQuery(call.text(0)); });

    constexpr auto className = "QPXUserServer.QPXUser";
    site.method(className, "GetNextID", on(drawIdentifier));
    site.method(className, "GetData",
                [&](Call& call) { return database.query("SELECT * FROM Users WHERE UserID = ?", {call[0]}); });
    site.method(className, "GetUsersBySiteID",
                [&](Call& call) { return database.query("SELECT * FROM Users WHERE SiteID = ?", {call[0]}); });
    site.method(className, "SetData", on(saveNewUsers));
    // UserID is the key of UserCode, so a second code for the same user breaks the constraint.
    site.method(className, "AddNewUserCode",
                [&](Call& call) { return database.execute("INSERT INTO UserCode VALUES (?)", {call[0]}); });
});

} // namespace
} // namespace qpx::standins
