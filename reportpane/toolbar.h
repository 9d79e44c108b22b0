#pragma once

#include "platform/reportkit/viewer/viewer.h"

namespace qpx::reportpane {

/// The control's own tools. Each one's identifier is its position in the viewer's toolbar.
enum class OwnTool : std::int32_t { Print = 3, Excel, Word, Pdf };

/// Inserts the control's tools, disabled, and hides the viewer's own that stand before them.
void setUpToolbar(reportkit::Viewer& viewer);

void enableOwnTools(reportkit::Viewer& viewer, bool enabled);

/// Takes away what the user may not do with a template of this type. Nothing brings a hidden tool back.
void restrictToolbar(reportkit::Viewer& viewer, const Variant& templatetype, bool isSigned);

} // namespace qpx::reportpane
