#include "usersearchui/site_users.h"

#include "platform/automation/text.h"
#include "platform/data/database.h"

namespace qpx::usersearchui {

namespace {

constexpr std::int16_t noSite = -1;

/// Asks by name, so that the result of a refused session passes for empty.
bool hasRows(Object& rows)
{
    return !toBoolean(rows.call("BOF")) || !toBoolean(rows.call("EOF"));
}

bool isPlaceholder(std::string_view ssn)
{
    return ssn.find_first_not_of("0-") == std::string_view::npos ||
           ssn.find_first_not_of("9-") == std::string_view::npos;
}

/// Written afresh from the number, so that nothing of the caller's text reaches the query.
std::string numberLiteral(const Variant& value)
{
    return toString(toDecimal(text::replaceAll(toStringOrEmpty(value), " ", "")));
}

} // namespace

Variant GetCurrentSiteID(const common::CallObject& server)
{
    const auto configuration = objectAs<Object>(server.call("QPXSysConServer.QPXSystemConfig", "GetData"));
    return hasRows(*configuration) ? common::fieldValue(*configuration, "LocalSiteID") : noSite;
}

bool DoesThisUsernameExist(const common::CallObject& server, Variant& siteId, std::string_view username)
{
    siteId = GetCurrentSiteID(server);
    const auto users = objectAs<Object>(server.call(userClass, "GetUsersBySiteID", siteId, true));
    if (!hasRows(*users))
        return false;

    const std::string wanted = text::trim(username);
    for (users->call("MoveFirst"); !toBoolean(users->call("EOF")); users->call("MoveNext")) {
        const Variant name = common::fieldValue(*users, "Username");
        if (!name.isNull() && text::equalsIgnoringCase(text::trim(toString(name)), wanted))
            return true;
    }
    return false;
}

bool DoesThisSSNExist(const common::CallObject& server, const Variant& siteId, std::string_view ssn)
{
    if (isPlaceholder(ssn))
        return false;
    std::string query = "SELECT COUNT(*) AS Num FROM Users WHERE SSN = " + data::textLiteral(text::trim(ssn)) +
                        " AND SiteID = " + numberLiteral(siteId);
    const auto count = server.fetch("QPXDataAccess.IDataAccess", "SQLExecuteReturningRS", inOut(query), "user");
    return hasRows(*count) && toLong(count->value("Num")) > 0;
}

} // namespace qpx::usersearchui
