#pragma once

#include "platform/reportkit/model/report.h"

namespace qpx::reportkit {

/// Lays the report's rows out by its layout. There is always at least one page.
/// The run works on a copy, so nothing that its scripts change outlasts it.
std::vector<Page> runReport(const Report& report);

} // namespace qpx::reportkit
