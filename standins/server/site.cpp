/*
 * Collects the methods and pages of the topics and routes requests to them. Topic objects record
 * their set-up functions while the program loads; constructing a Site opens the database and then
 * runs them, and they fill its two maps. After that, `invoke` runs a method inside a transaction,
 * while `serve` runs a page without one and turns an error into a 500 reply.
 */
#include "standins/server/site.h"

#include "platform/automation/text.h"
#include "xmlclient/markers.h"

namespace qpx::standins {

namespace {

std::vector<void (*)(Site&)>& topics()
{
    // A static inside the function exists from the first call on. Topics in other files register
    // before main, in an order that C++ leaves open, so a plain global might not be constructed
    // yet.
    static std::vector<void (*)(Site&)> all;
    return all;
}

std::string methodKey(const std::string& className, const std::string& methodName)
{
    return text::lower(className + " " + methodName);
}

template <typename Handler>
void addOnce(std::map<std::string, Handler>& handlers, const std::string& key, Handler handler)
{
    if (!handlers.emplace(key, std::move(handler)).second)
        throw Error(ErrorCode::DuplicateKey, "Two topics offer " + key);
}

} // namespace

Variant& Call::operator[](std::size_t index)
{
    if (index >= arguments_.size())
        throw Error(ErrorCode::ArgumentNotOptional);
    return arguments_[index];
}

bool Call::omitted(std::size_t index) const
{
    // Checks the length first, so unlike the subscript it can be asked about an argument that was
    // not sent.
    return index >= arguments_.size() || xmlclient::isNone(arguments_[index]);
}

std::string Call::text(std::size_t index) const
{
    return omitted(index) ? "" : toStringOrEmpty(arguments_[index]);
}

std::string PageRequest::parameter(const std::string& name) const
{
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

Topic::Topic(void (*setUp)(Site&))
{
    topics().push_back(setUp);
}

Site::Site(const std::filesystem::path& databaseFile) : database_(databaseFile)
{
    for (const auto setUp : topics())
        setUp(*this);
}

void Site::method(const std::string& className, const std::string& methodName, Method method)
{
    addOnce(methods_, methodKey(className, methodName), std::move(method));
}

void Site::page(const std::string& path, Page page)
{
    addOnce(pages_, text::lower(path), std::move(page));
}

Variant Site::invoke(const std::string& className, const std::string& methodName, Call& call)
{
    const auto found = methods_.find(methodKey(className, methodName));
    if (found == methods_.end())
        throw Error(ErrorCode::MemberNotFound, "The server has no method " + className + "." + methodName);
    // SQLite does not nest BEGIN, so a method must not start a transaction of its own.
    database_.define("BEGIN");
    try {
        Variant result = found->second(call);
        database_.define("COMMIT");
        return result;
    } catch (...) {
        // Also reached when COMMIT itself fails. The error then goes on to the caller unchanged.
        database_.define("ROLLBACK");
        throw;
    }
}

PageReply Site::serve(const std::string& path, const PageRequest& request)
{
    const auto found = pages_.find(text::lower(path));
    if (found == pages_.end())
        return {.body = "No such page", .status = 404};
    try {
        return found->second(request);
    } catch (...) {
        return {.body = Error::current().description(), .status = 500};
    }
}

} // namespace qpx::standins
