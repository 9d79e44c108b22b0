#pragma once

#include "platform/data/recordset.h"
#include "platform/system/settings.h"

namespace qpx::data {

/// An open connection to a database, closed when it ends. Commands are in SQL Server's dialect, with a "?" for each
/// parameter.
///
/// The connection string's `Provider` decides the way there:
///
///     SQLOLEDB, SQLNCLI…, MSOLEDBSQL…   SQL Server at `Data Source`, through ODBC and FreeTDS
///     MSDASQL, or none                  the ODBC data source that `Data Source` or `DSN` names
///     SQLite                            the existing file that `Data Source` names
class Database {
public:
    /// Without a login, the connection string's `User ID` and `Password` count. No error ever shows the password.
    explicit Database(std::string_view connectionString, const std::optional<system::Login>& login = {});
    Database(Database&&) noexcept;
    ~Database();

    /// All the rows, in a recordset that does not depend on the connection.
    RecordsetPtr query(std::string_view command, const std::vector<Variant>& parameters = {});
    void execute(std::string_view command, const std::vector<Variant>& parameters = {});

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

/// The text as an SQL string literal: between single quotes, each quote inside doubled. For the commands that a server
/// takes as text; those of a `Database` take parameters instead.
std::string textLiteral(std::string_view text);

} // namespace qpx::data
