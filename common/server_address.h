#pragma once

#include "platform/automation/object.h"

#include <optional>

// The application server is the hosting page's own, reached by the page's scheme and without the page's port.

namespace qpx::common {

/// "https://" or "http://", from the `protocol` of a page's location object.
std::string serverScheme(Object& location);

/// The scheme and the host name of a page's document. Nothing when there is no document or it names no host.
std::optional<std::string> serverAddress(const ObjectPtr& document);

} // namespace qpx::common
