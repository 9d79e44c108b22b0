#pragma once

#include "platform/reportkit/export/flow.h"
#include "platform/reportkit/export/rtf/markup.h"

namespace qpx::reportkit::rtf {

/// Whether this is a picture, a drawing, a line or a shape.
bool isGraphic(const Placed& placed);

/// Writes a graphic that floats behind the text, measured from the left margin and the top of the current paragraph.
void writeGraphic(Markup& markup, const Placed& graphic);

} // namespace qpx::reportkit::rtf
