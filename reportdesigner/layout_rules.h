#pragma once

#include "reportdesigner/workspace.h"

namespace qpx::reportdesigner {

/// Keeps the template in the shape that its kind allows, after each of the user's edits.
void ARDesigner_LayoutChange(Workspace& workspace, const std::shared_ptr<reportkit::Element>& changed,
                             reportkit::Change change);

} // namespace qpx::reportdesigner
