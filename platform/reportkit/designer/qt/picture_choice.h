#pragma once

#include "platform/reportkit/designer/layout_editor.h"

namespace qpx::reportkit::designer {

/// Asks the user for a picture file and gives it to this property of the selection. A file that is no picture is
/// reported in a message.
void choosePicture(LayoutEditor& editor, const std::string& property);

} // namespace qpx::reportkit::designer
