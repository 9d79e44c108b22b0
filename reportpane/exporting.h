#pragma once

#include "reportpane/toolbar.h"

namespace qpx::reportpane {

/// Asks the user for a file, and writes the report's pages to it in the tool's format. Returns the file's name once it
/// is written, and nothing if the user cancelled or the report is too wide for the format.
std::optional<std::string> exportReport(OwnTool tool, const std::shared_ptr<reportkit::Report>& report,
                                        reportkit::Viewer& viewer);

} // namespace qpx::reportpane
