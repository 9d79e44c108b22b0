#pragma once

#include "platform/forms/user_target.h"
#include "platform/reportkit/designer/layout_editor.h"

// Where the simulated user finds things, in points of the surface.

namespace qpx::reportkit::designer {

/// A section, a control, a handle or an edge. It reads as visible if the mouse can get at it, and as focused if it is
/// selected.
std::optional<forms::PaintedPart> partNamed(const LayoutEditor& editor, const std::string& name);

/// A place below the section's end stands for its lowest one.
std::optional<Point> placeIn(const Report& report, const std::string& section, Point place);

} // namespace qpx::reportkit::designer
