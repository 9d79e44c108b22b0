#pragma once

#include "platform/data/recordset.h"

#include <filesystem>

struct sqlite3;

namespace qpx::standins {

/// The server's SQLite database. A statement has a "?" for each parameter; Empty and an omitted argument bind as NULL.
///
/// A column's declared type gives its field's: VARCHAR(n), NVARCHAR(n), CHAR(n), TEXT, INT or INTEGER, SMALLINT,
/// TINYINT, BIT, FLOAT, MONEY, DATETIME (kept as "2024-03-15 09:30:00"; a day alone is read too) and IMAGE. A computed
/// column goes by its first value.
class Database {
public:
    /// Starts empty, whatever the file held.
    explicit Database(const std::filesystem::path& file);

    /// Runs any number of statements without parameters.
    void define(const std::string& statements);
    /// Runs one statement, and returns the key of the row last inserted.
    std::int32_t execute(const std::string& statement, const std::vector<Variant>& parameters = {});
    data::RecordsetPtr query(const std::string& statement, const std::vector<Variant>& parameters = {});
    /// Runs a query that a client wrote, which may read the tables but change nothing.
    data::RecordsetPtr readOnlyQuery(const std::string& statement);
    /// The first value of the first row; Empty when there is no row.
    Variant value(const std::string& statement, const std::vector<Variant>& parameters = {});

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace qpx::standins
