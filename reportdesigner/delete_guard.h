#pragma once

#include "reportdesigner/workspace.h"

namespace qpx::reportdesigner {

/// Keeps what the template cannot do without, and clears up after a calculated field that is about to go.
void ARDesigner_BeforeDelete(Workspace& workspace, const std::shared_ptr<reportkit::Element>& element,
                             reportkit::Deletion kind, bool& cancel);

} // namespace qpx::reportdesigner
