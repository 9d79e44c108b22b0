/*
 * Runs SQL on one SQLite connection and turns results into recordsets with typed fields. A
 * Statement prepares the text, binds the parameters and reads all rows into memory; only then are
 * the columns described, because a computed column takes its type from the rows. SQLite's failures
 * become data errors that carry its own message. Transactions are left to the caller, who starts
 * and ends them through `define`.
 */
#include "standins/server/database.h"

#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/data/errors.h"
#include "xmlclient/markers.h"

#include <sqlite3.h>

#include <algorithm>

namespace qpx::standins {

namespace {

using data::FieldType;
using Row = std::vector<Variant>;

// Names are in upper case because declaredColumn converts a declaration to upper case before it
// looks here. A type that is not listed is an error.
constexpr std::pair<std::string_view, FieldType> declaredTypes[] = {
    {"VARCHAR", FieldType::VarChar},     {"NVARCHAR", FieldType::VarWChar},
    {"CHAR", FieldType::Char},           {"TEXT", FieldType::LongVarWChar},
    {"INT", FieldType::Integer},         {"INTEGER", FieldType::Integer},
    {"SMALLINT", FieldType::SmallInt},   {"TINYINT", FieldType::UnsignedTinyInt},
    {"BIT", FieldType::Boolean},         {"FLOAT", FieldType::Double},
    {"MONEY", FieldType::Currency},      {"DATETIME", FieldType::DBTimeStamp},
    {"IMAGE", FieldType::LongVarBinary},
};

void check(sqlite3* connection, int status)
{
    // SQLITE_ROW and SQLITE_DONE are how a step reports success. The message belongs to the
    // connection's latest failure, so check soon after the call.
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw data::dataError(data::DataError::CommandFailed, sqlite3_errmsg(connection));
}

data::Column declaredColumn(std::string name, std::string_view declaration)
{
    // "VARCHAR(20)" splits at 7 into "VARCHAR" and "20)", of which stoul reads 20 and stops at the
    // bracket. Without a bracket, substr takes the whole declaration and the size keeps its
    // default.
    const std::size_t bracket = declaration.find('(');
    const std::string typeName = text::upper(declaration.substr(0, bracket));
    const auto* known = std::ranges::find(declaredTypes, typeName, [](const auto& entry) { return entry.first; });
    if (known == std::end(declaredTypes))
        throw Error(ErrorCode::InvalidCall, "The column " + name + " has the unknown type " + typeName);
    data::Column column{.name = std::move(name), .type = known->second};
    if (bracket != std::string_view::npos)
        column.definedSize = std::stoul(std::string(declaration.substr(bracket + 1)));
    return column;
}

std::string_view declarationFor(const std::vector<Row>& rows, int index)
{
    // The first value that is not NULL decides. With no rows, or only NULLs, the column counts as
    // text.
    const auto first = std::ranges::find_if(rows, [&](const Row& row) { return !row[index].isNull(); });
    switch (first == rows.end() ? Variant::Type::String : (*first)[index].type()) {
    case Variant::Type::Long: return "INT";
    case Variant::Type::Double: return "FLOAT";
    case Variant::Type::Array: return "IMAGE";
    default: return "NVARCHAR(4000)";
    }
}

/// Lets a statement read tables and call functions, and nothing else: no change, pragma or attached file.
int readingOnly(void*, int action, const char*, const char*, const char*, const char*)
{
    const bool reads = action == SQLITE_SELECT || action == SQLITE_READ || action == SQLITE_FUNCTION;
    return reads ? SQLITE_OK : SQLITE_DENY;
}

enum class Access { Full, ReadOnly };

// One use of a statement: the constructor prepares and binds, `run` steps to the end, and
// `columns` may then describe the result. It borrows the connection, which must outlive it.
class Statement {
public:
    Statement(sqlite3* connection, const std::string& text, const std::vector<Variant>& parameters,
              Access access = Access::Full)
        : connection_(connection)
    {
        // What a statement may do is decided as it is prepared.
        if (access == Access::ReadOnly)
            sqlite3_set_authorizer(connection_, readingOnly, nullptr);
        sqlite3_stmt* prepared = nullptr;
        const int status = sqlite3_prepare_v2(connection_, text.c_str(), -1, &prepared, nullptr);
        // Lifted before the status is checked, because a throw from `check` would otherwise leave
        // the shared connection read-only for later statements.
        sqlite3_set_authorizer(connection_, nullptr, nullptr);
        check(connection_, status);
        statement_.reset(prepared);
        // SQLite counts parameters from 1. A value too many fails with a range error, while a "?"
        // without a value stays NULL.
        for (int i = 0; i < std::ssize(parameters); ++i)
            check(connection_, bind(i + 1, parameters[i]));
    }

    std::vector<Row> run()
    {
        std::vector<Row> rows;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(statement_.get())) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int i = 0; i < columnCount(); ++i)
                row.push_back(valueAt(i));
        }
        // The loop also ends on an error, which only this check tells apart from the end of the
        // rows.
        check(connection_, status);
        return rows;
    }

    std::vector<data::Column> columns(const std::vector<Row>& rows) const
    {
        std::vector<data::Column> columns;
        for (int i = 0; i < columnCount(); ++i) {
            const char* declaration = sqlite3_column_decltype(statement_.get(), i);
            columns.push_back(declaredColumn(sqlite3_column_name(statement_.get(), i),
                                             declaration ? declaration : declarationFor(rows, i)));
            // An expression has no table, so its column gets no origin. For an aliased table or
            // column SQLite gives the real name here, not the alias.
            if (const char* table = sqlite3_column_table_name(statement_.get(), i))
                columns.back().origin = {{"basetable", table},
                                         {"basecolumn", sqlite3_column_origin_name(statement_.get(), i)}};
        }
        return columns;
    }

private:
    int columnCount() const { return sqlite3_column_count(statement_.get()); }

    int bind(int position, const Variant& value)
    {
        sqlite3_stmt* const statement = statement_.get();
        // SQLITE_TRANSIENT makes SQLite copy the data, which is needed because the strings and
        // bytes bound here are gone before the statement runs.
        const auto bindText = [&](const std::string& text) {
            return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        };
        // An omitted argument is a marker value with a type of its own, so it is turned into NULL
        // before the type is looked at.
        switch (xmlclient::isNone(value) ? Variant::Type::Null : value.type()) {
        case Variant::Type::Empty:
        case Variant::Type::Null: return sqlite3_bind_null(statement, position);
        case Variant::Type::Boolean: return sqlite3_bind_int(statement, position, toBoolean(value));
        case Variant::Type::Byte:
        case Variant::Type::Integer:
        case Variant::Type::Long: return sqlite3_bind_int(statement, position, toLong(value));
        // Stored as text in the form that SQLite's date() understands, which the search by day
        // relies on.
        case Variant::Type::Date: return bindText(format(value, "yyyy-mm-dd hh:nn:ss"));
        case Variant::Type::String: return bindText(toString(value));
        case Variant::Type::Array: {
            const Bytes bytes = toBytes(value);
            return sqlite3_bind_blob64(statement, position, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        }
        default: return sqlite3_bind_double(statement, position, toDouble(value));
        }
    }

    Variant valueAt(int index) const
    {
        sqlite3_stmt* const statement = statement_.get();
        const int type = sqlite3_column_type(statement, index);
        switch (type) {
        case SQLITE_NULL: return Null();
        case SQLITE_INTEGER: return sqlite3_column_int(statement, index);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        }
        // The pointer is good only until the next step, so both branches copy. An empty value may
        // give a null pointer with length 0, which makes an empty range.
        const auto* begin = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, index));
        const auto* end = begin + sqlite3_column_bytes(statement, index);
        return type == SQLITE_BLOB ? Variant(Bytes(begin, end)) : Variant(std::string(begin, end));
    }

    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
};

data::RecordsetPtr recordsetOf(Statement&& prepared)
{
    // The rows must come first, since `columns` looks through them for the types of computed
    // columns.
    auto rows = prepared.run();
    auto columns = prepared.columns(rows);
    return data::Recordset::create(std::move(columns), std::move(rows));
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close)
{
    std::filesystem::remove(file);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // gets it closed, and lets the check read its message.
    connection_.reset(connection);
    check(connection, status);
    // Gives up surviving a crash for speed, which costs nothing as the file is deleted at the next
    // start. The journal stays in memory rather than off, because ROLLBACK needs it.
    define("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
}

void Database::define(const std::string& statements)
{
    check(connection_.get(), sqlite3_exec(connection_.get(), statements.c_str(), nullptr, nullptr, nullptr));
}

std::int32_t Database::execute(const std::string& statement, const std::vector<Variant>& parameters)
{
    Statement(connection_.get(), statement, parameters).run();
    // Belongs to the connection, not to this statement: after one that inserts nothing, it is
    // still the key of an earlier insert.
    return static_cast<std::int32_t>(sqlite3_last_insert_rowid(connection_.get()));
}

data::RecordsetPtr Database::query(const std::string& statement, const std::vector<Variant>& parameters)
{
    return recordsetOf(Statement(connection_.get(), statement, parameters));
}

data::RecordsetPtr Database::readOnlyQuery(const std::string& statement)
{
    return recordsetOf(Statement(connection_.get(), statement, {}, Access::ReadOnly));
}

Variant Database::value(const std::string& statement, const std::vector<Variant>& parameters)
{
    const auto rows = query(statement, parameters);
    return rows->eof() ? Variant() : rows->cell(0, 0);
}

} // namespace qpx::standins
