#include "platform/data/internal/connection_string.h"

#include "platform/automation/text.h"
#include "platform/data/errors.h"

namespace qpx::data {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string_view takeUpTo(std::string_view& text, char end)
{
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// A value in quotes may hold semicolons, and its own quote doubled.
std::string takeValue(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (!text.starts_with('"') && !text.starts_with('\''))
        return text::trim(takeUpTo(text, ';'));

    const char quote = text.front();
    text.remove_prefix(1);
    std::string value(takeUpTo(text, quote));
    while (text.starts_with(quote)) {
        text.remove_prefix(1);
        value.append(1, quote).append(takeUpTo(text, quote));
    }
    takeUpTo(text, ';');
    return value;
}

/// A form in which nothing in the value can end it. Drivers disagree on how a "}" is written inside braces (FreeTDS
/// ends the value at "};" even when the brace is doubled), so such a value must do without them.
std::string enclosed(const std::string& value)
{
    const bool hasBrace = value.find('}') != npos;
    if (value.find('\0') != npos || (hasBrace && (value.find(';') != npos || text::trim(value).starts_with('{'))))
        throw dataError(DataError::BadArgument, "a name or login cannot be passed to the driver unchanged");
    return value.empty() || hasBrace ? value : "{" + value + "}";
}

/// A data source may have any driver behind it, and some split the string at every semicolon, in braces or not.
void refuseFurtherSettings(const std::string& value)
{
    if (value.find('=', value.find(';')) != npos)
        throw dataError(DataError::BadArgument, "a data source's name or login holds \";\" and then \"=\"");
}

} // namespace

ConnectionString::ConnectionString(std::string_view text)
{
    while (!text.empty()) {
        std::string_view keyword = takeUpTo(text, '=');
        keyword.remove_prefix(keyword.rfind(';') + 1);
        values_[text::lower(text::trim(keyword))] = takeValue(text);
    }
}

std::string ConnectionString::value(std::initializer_list<std::string_view> keywords) const
{
    for (const std::string_view keyword : keywords) {
        if (const auto found = values_.find(keyword); found != values_.end() && !found->second.empty())
            return found->second;
    }
    return {};
}

Provider providerOf(const ConnectionString& connection)
{
    // Names may end in a version, as in "SQLOLEDB.1" or "SQLNCLI11".
    constexpr std::pair<std::string_view, Provider> providers[] = {
        {"SQLOLEDB", Provider::SqlServer},     {"SQLNCLI", Provider::SqlServer}, {"MSOLEDBSQL", Provider::SqlServer},
        {"MSDASQL", Provider::OdbcDataSource}, {"SQLITE", Provider::Sqlite},
    };
    const std::string given = connection.value({"provider"});
    std::string name = text::upper(given);
    name.erase(name.find_last_not_of("0123456789.") + 1);
    for (const auto& [known, provider] : providers) {
        if (name == known)
            return provider;
    }
    if (given.empty())
        return Provider::OdbcDataSource;
    throw dataError(DataError::UnknownProvider, given);
}

OdbcTarget odbcTargetOf(const ConnectionString& connection, const system::Login& login)
{
    OdbcTarget target{.source = connection.value({"data source", "server", "dsn"}),
                      .user = enclosed(login.user),
                      .password = enclosed(login.password)};
    if (target.source.empty())
        throw dataError(DataError::Failed, "no data source is named");

    if (providerOf(connection) == Provider::OdbcDataSource) {
        for (const std::string& value : {target.source, login.user, login.password})
            refuseFurtherSettings(value);
        return target;
    }
    target.source = "DRIVER={FreeTDS};ClientCharset=UTF-8;SERVER=" + enclosed(target.source);
    if (const std::string database = connection.value({"initial catalog", "database"}); !database.empty())
        target.source += ";DATABASE=" + enclosed(database);
    return target;
}

} // namespace qpx::data
