#include "platform/data/database.h"

#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/data/errors.h"
#include "platform/data/internal/connection_string.h"
#include "platform/data/internal/field_types.h"
#include "platform/data/internal/sqlite_dialect.h"
#include "platform/data/internal/value_text.h"
#include "platform/system/files.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <sqlite3.h>

namespace qpx::data {
namespace {

QVariant parameterFrom(const Variant& value, Provider provider)
{
    switch (value.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null: return QVariant(QMetaType::fromType<QString>());
    case Variant::Type::Boolean: return toBoolean(value);
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long: return toLong(value);
    case Variant::Type::Single:
    case Variant::Type::Double: return toDouble(value);
    case Variant::Type::Date: {
        if (provider == Provider::Sqlite)
            return QString::fromStdString(format(value, "yyyy-mm-dd hh:nn:ss"));
        // The driver reads only the fields, and in UTC every time of day exists.
        const DateParts parts = toDate(value).parts();
        return QDateTime({parts.year, parts.month, parts.day}, {parts.hour, parts.minute, parts.second}, Qt::UTC);
    }
    default: return QString::fromStdString(toString(value));
    }
}

FieldType odbcFieldType(const QSqlField& field)
{
    constexpr int sqlNumeric = 2, sqlDecimal = 3, sqlBit = -7, moneyDigits = 19;
    if (field.typeID() == sqlBit)
        return FieldType::Boolean;
    if (field.typeID() == sqlNumeric || field.typeID() == sqlDecimal) {
        const bool isMoney = field.length() == moneyDigits && field.precision() == Currency::scale;
        return isMoney ? FieldType::Currency : FieldType::Numeric;
    }
    switch (field.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt: return FieldType::Integer;
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return FieldType::BigInt;
    case QMetaType::Double: return FieldType::Double;
    case QMetaType::QDate: return FieldType::DBDate;
    case QMetaType::QTime: return FieldType::DBTime;
    case QMetaType::QDateTime: return FieldType::DBTimeStamp;
    case QMetaType::QByteArray: return FieldType::VarBinary;
    default: return FieldType::VarWChar;
    }
}

/// Qt passes on no declared types, and SQLite has no other way to tell a date from text.
FieldType sqliteColumnType(const QSqlQuery& query, int column)
{
    auto* const statement = *static_cast<sqlite3_stmt* const*>(query.result()->handle().constData());
    if (const char* const declared = sqlite3_column_decltype(statement, column))
        return sqliteFieldType(declared);
    // A computed column goes by its value in the first row.
    const int stored = sqlite3_column_type(statement, column);
    return stored == SQLITE_INTEGER ? FieldType::Integer
           : stored == SQLITE_FLOAT ? FieldType::Double
                                    : FieldType::VarWChar;
}

Variant valueFrom(const QVariant& value, const Column& column)
{
    if (value.isNull())
        return Null();
    switch (infoOf(column.type).subtype) {
    case Variant::Type::Date: {
        const std::string text = value.toString().toStdString();
        return text.empty() ? Variant(Null()) : Variant(parseIsoDate(text));
    }
    case Variant::Type::Array: {
        const QByteArray bytes = value.toByteArray();
        return Bytes(bytes.begin(), bytes.end());
    }
    case Variant::Type::Currency:
        // SQLite keeps money as a double, whose shortest text can drop a digit that the double holds.
        if (value.typeId() == QMetaType::Double)
            return toCurrency(value.toDouble());
        break;
    default: break;
    }
    return value.toString().toStdString();
}

} // namespace

struct Database::Session {
    Session(Provider provider, std::string password) : provider(provider), password(std::move(password))
    {
        static std::uint64_t count = 0;
        const char* const driver = provider == Provider::Sqlite ? "QSQLITE" : "QODBC";
        database = QSqlDatabase::addDatabase(driver, "qpx" + QString::number(++count));
    }

    ~Session()
    {
        const QString name = std::exchange(database, {}).connectionName();
        QSqlDatabase::removeDatabase(name);
    }

    void aimAtFile(const std::string& path)
    {
        // SQLite would make an empty database of a file that is missing.
        const std::filesystem::path file = system::nativePath(path);
        if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored))
            throw dataError(DataError::Failed, "there is no database file \"" + path + "\"");
        database.setDatabaseName(QString::fromStdString(file.string()));
    }

    void aimAtOdbc(const OdbcTarget& target)
    {
        database.setDatabaseName(QString::fromStdString(target.source));
        database.setUserName(QString::fromStdString(target.user));
        database.setPassword(QString::fromStdString(target.password));
        database.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=15");
        database.setNumericalPrecisionPolicy(QSql::HighPrecision);
    }

    QSqlQuery run(std::string_view command, const std::vector<Variant>& parameters) const
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        const std::string text = provider == Provider::Sqlite ? toSqliteCommand(command) : std::string(command);
        if (query.prepare(QString::fromStdString(text))) {
            for (const Variant& parameter : parameters)
                query.addBindValue(parameterFrom(parameter, provider));
            if (query.exec())
                return query;
        }
        throw failure(DataError::CommandFailed, query.lastError());
    }

    Error failure(DataError code, const QSqlError& error) const
    {
        const QString reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        const std::string text = reason.trimmed().toStdString();
        return dataError(code, password.empty() ? text : text::replaceAll(text, password, "***"));
    }

    Provider provider;
    std::string password;
    QSqlDatabase database;
};

Database::Database(std::string_view connectionString, const std::optional<system::Login>& givenLogin)
{
    const ConnectionString connection(connectionString);
    const system::Login login =
        givenLogin.value_or(system::Login{connection.value({"user id", "uid"}), connection.value({"password", "pwd"})});

    session_ = std::make_unique<Session>(providerOf(connection), login.password);
    if (session_->provider == Provider::Sqlite)
        session_->aimAtFile(connection.value({"data source"}));
    else
        session_->aimAtOdbc(odbcTargetOf(connection, login));
    if (!session_->database.open())
        throw session_->failure(DataError::Failed, session_->database.lastError());
}

Database::Database(Database&&) noexcept = default;

Database::~Database() = default;

RecordsetPtr Database::query(std::string_view command, const std::vector<Variant>& parameters)
{
    QSqlQuery query = session_->run(command, parameters);
    const QSqlRecord record = query.record();
    std::vector<Column> columns;
    for (int index = 0; index < record.count(); ++index) {
        const bool sqlite = session_->provider == Provider::Sqlite;
        columns.push_back({.name = record.fieldName(index).toStdString(),
                           .type = sqlite ? sqliteColumnType(query, index) : odbcFieldType(record.field(index))});
    }

    std::vector<std::vector<Variant>> rows;
    while (query.next()) {
        std::vector<Variant>& values = rows.emplace_back();
        for (int index = 0; index < record.count(); ++index)
            values.push_back(valueFrom(query.value(index), columns[index]));
    }
    if (query.lastError().isValid())
        throw session_->failure(DataError::CommandFailed, query.lastError());
    return Recordset::create(std::move(columns), std::move(rows));
}

void Database::execute(std::string_view command, const std::vector<Variant>& parameters)
{
    session_->run(command, parameters);
}

std::string textLiteral(std::string_view text)
{
    return "'" + text::replaceAll(text, "'", "''") + "'";
}

} // namespace qpx::data
