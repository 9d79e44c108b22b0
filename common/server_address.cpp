#include "common/server_address.h"

#include "platform/automation/text.h"

namespace qpx::common {

std::string serverScheme(Object& location)
{
    return text::containsIgnoringCase(toString(location.call("protocol")), "HTTPS") ? "https://" : "http://";
}

std::optional<std::string> serverAddress(const ObjectPtr& document)
{
    if (!document)
        return std::nullopt;
    const ObjectPtr location = document->child("parentWindow")->child("Location");
    const std::string host = toString(location->call("HostName"));
    if (host.empty())
        return std::nullopt;
    return serverScheme(*location) + host;
}

} // namespace qpx::common
