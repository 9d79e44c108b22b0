#pragma once

#include "reportdesigner/workspace.h"

namespace qpx::reportdesigner {

/// What a new template of the workspace's kind and view starts as, or a null pointer for a kind that has no layout.
std::shared_ptr<Report> newLayout(const Workspace& workspace);

} // namespace qpx::reportdesigner
