#pragma once

#include "platform/automation/object.h"

namespace qpx::reportkit {

/// Whether a report's script may use this member, whose name is in lower case. A template comes from the server and
/// may change its own run and read its current row, but must not reach a file, the network or the recordset's cursor.
bool scriptMayUse(const Object& object, std::string_view member, Access access);

} // namespace qpx::reportkit
