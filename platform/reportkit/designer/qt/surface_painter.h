#pragma once

#include "platform/reportkit/designer/gesture.h"

class QPainter;

namespace qpx::reportkit::designer {

/// Paints the sections, their controls, the selection and what the user is about to do. The painter measures in pixels
/// from the surface's origin.
void paintSurface(QPainter& painter, const LayoutEditor& editor, const Proposal& proposal);

} // namespace qpx::reportkit::designer
