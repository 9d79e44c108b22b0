/*
 * Runs queries through the three ways a connection string can lead: the embedded SQLite provider,
 * an ODBC data source and SQL Server through FreeTDS. makeClinic fills a fresh profile database
 * through the same Database class, and the tests read it back to check dialect, types and error
 * messages. Several logins contain separators or braces, to show that a password stays one value
 * on its way into a driver's connection string. The SQL Server test needs no real server, as a
 * loopback listener only looks at the first byte sent.
 */
#include "platform/data/database.h"

#include "platform/data/internal/connection_string.h"
#include "tests/platform/data/fixtures.h"
#include "tests/support/loopback_server.h"
#include "tests/support/profile.h"

#include <atomic>

namespace qpx::data {
namespace {

using testing::HasSubstr;

// Drive c: of the path stands for the profile's drive_c directory, which is where makeClinic puts
// the file.
constexpr auto sqlite = "Provider=SQLite;Data Source=c:\\clinic.db;Database=ignored;";
const Date birthday = Date::from({1961, 4, 12});

void makeClinic()
{
    // The file has to exist before the connection opens, since opening a missing one fails; SQLite
    // takes an empty file as an empty database.
    test::writeProfileFile("drive_c/clinic.db", "");
    Database database(sqlite);
    database.execute("CREATE TABLE Person (ID int, Name nvarchar(40), Born datetime, Owes money, Photo blob)");
    // The quote, semicolon, dashes and accent would break or alter the statement if the name were
    // pasted into its text rather than bound.
    database.execute("INSERT INTO dbo.Person VALUES (?, ?, ?, 12.5, x'01ff')", {1, "O'Neil; --é", birthday});
    // Owes and Photo are left out and so stay Null in this row.
    database.execute("INSERT INTO Person (ID, Name, Born) VALUES (?, ?, ?)", {2, "", Null()});
}

TEST(Database, TheEmbeddedProviderTakesSqlServersDialectAndKeepsTypes)
{
    makeClinic();
    // The birthday finds the first row and the empty name the second. Quoted holds the dialect's
    // words inside a literal, which the translation must leave alone, and Born || '' turns the
    // date into text to show how it is stored.
    const auto rows = Database(sqlite).query("SELECT p.*, 'dbo.x WITH (NOLOCK)' AS Quoted, Born || '' AS Stored, "
                                             "ID + 1 AS Next FROM dbo.Person p with(nolock) WHERE Born = ? OR Name = ?",
                                             {birthday, ""});
    // The trailing comma is the separator before the second row's empty name.
    EXPECT_EQ(listOf(*rows, "Name"), "O'Neil; --é,");
    EXPECT_EQ(listOf(*rows, "Stored"), "1961-04-12 00:00:00,Null");
    EXPECT_EQ(rows->value("ID"), Variant(1));
    EXPECT_EQ(rows->value("Born"), Variant(birthday));
    EXPECT_EQ(rows->value("Owes"), Variant(Currency{125000}));
    EXPECT_EQ(rows->value("Photo"), Variant(Bytes{1, 255}));
    EXPECT_EQ(rows->value("Quoted"), Variant("dbo.x WITH (NOLOCK)"));
    EXPECT_EQ(rows->value("Next"), Variant(2));

    // SQLite keeps money as a double, which may hold more digits than its shortest text shows.
    Database(sqlite).execute("UPDATE Person SET Owes = 281474976710656.0625 WHERE ID = 2");
    EXPECT_EQ(Database(sqlite).query("SELECT Owes FROM Person WHERE ID = 2")->value("Owes"),
              Variant(Currency{2'814'749'767'106'560'625}));

    const auto none = Database(sqlite).query("SELECT Born FROM Person (NOLOCK) WHERE ID = ?", {3});
    EXPECT_TRUE(none->eof());
    // With no row to judge by, the type can come only from the column's declaration.
    EXPECT_EQ(none->column("Born").type, FieldType::DBTimeStamp);
}

TEST(Database, FailuresSayWhyAndMakeNoFile)
{
    // This must come before makeClinic: the test needs the file to be missing, and the failed
    // attempt must not create it.
    EXPECT_ERROR(DataError::Failed, Database{sqlite});
    EXPECT_FALSE(std::filesystem::exists(test::profilePath("drive_c/clinic.db")));
    EXPECT_ERROR(DataError::UnknownProvider, Database{"Provider=Other;Data Source=x"});
    EXPECT_ERROR(DataError::Failed, Database{"Provider=;Data Source=;Database=;"});

    makeClinic();
    const Error error = test::errorOf([] {
        Database(sqlite, {{"sa", "Secret"}}).query("SELECT * FROM NoSecretTable");
    });
    EXPECT_EQ(error.number(), static_cast<std::int32_t>(DataError::CommandFailed));
    EXPECT_THAT(error.description(), HasSubstr("no such table: No***Table"));
}

TEST(Database, ADataSourceIsQueriedThroughItsOdbcDriver)
{
    makeClinic();
    addDataSource("Clinic", "drive_c/clinic.db");

    const auto connection = "Provider=MSDASQL.1;Data Source=Clinic;Database=;";
    // The password looks like a setting of its own, but the query must still reach the data source
    // named in the connection.
    const auto rows = Database(connection, {{"sa", "DRIVER=a;b"}})
                          .query("SELECT ID, Name, Born FROM Person WHERE Name = ? AND date(Born) = date(?)",
                                 {"O'Neil; --é", birthday});
    EXPECT_EQ(listOf(*rows, "Name"), "O'Neil; --é");
    EXPECT_EQ(rows->value("ID"), Variant(1));
    EXPECT_EQ(rows->value("Born"), Variant(birthday));

    EXPECT_ERROR(DataError::BadArgument, Database(connection, {{"sa", "x;Database=other.db"}}));
}

TEST(Database, SqlServerIsReachedThroughFreeTdsWhateverTheLoginHolds)
{
    // Keywords match in any case, spaces around them and empty entries are skipped, and a doubled
    // quote inside quotes stands for one: 'A;''B' is the value A;'B. Braces then keep its
    // semicolon from ending the value in the ODBC string.
    const OdbcTarget target =
        odbcTargetOf(ConnectionString("provider=SQLOLEDB.1; Initial Catalog = 'A;''B' ;;Data Source=db1\\cardio"),
                     {"s}a", "x;SERVER=evil"});
    EXPECT_EQ(target.source, "DRIVER={FreeTDS};ClientCharset=UTF-8;SERVER={db1\\cardio};DATABASE={A;'B}");
    EXPECT_EQ(target.user + " " + target.password, "s}a {x;SERVER=evil}");
    EXPECT_ERROR(DataError::BadArgument, Database("Provider=SQLOLEDB;Data Source=db1", {{"sa", "x};PORT=1"}}));

    // Atomic because the server's handler may run on another thread than the test.
    std::atomic<bool> greeted = false;
    // The handler reads one byte and sends no answer, so the login cannot succeed. Once set,
    // greeted stays true through later connection attempts.
    const test::LoopbackServer server([&](test::Peer& peer) { greeted = greeted || peer.read(1) == "\x12"; });
    // The quoted password contains PORT=1; if it were split there, the driver could call another
    // port and the listener would hear nothing. The listener's own port follows the comma in the
    // data source.
    const std::string connection = "Provider=SQLNCLI11;User ID=sa;Password=\"{x;PORT=1;a=\";"
                                   "Data Source=127.0.0.1," +
                                   std::to_string(server.port());
    const Error error = test::errorOf([&] { Database{connection}; });
    EXPECT_EQ(error.number(), static_cast<std::int32_t>(DataError::Failed));
    EXPECT_TRUE(greeted) << "the server got no TDS pre-login packet: " << error.description();
}

} // namespace
} // namespace qpx::data
