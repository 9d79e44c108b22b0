#pragma once

#include "platform/automation/type_info.h"

namespace qpx::host {

/// The class as JSON: its identifiers, its members in interface order, and its events.
std::string describeAsJson(const TypeInfo& type);

} // namespace qpx::host
