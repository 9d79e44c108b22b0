#pragma once

class QPainter;

namespace qpx::grid {

class FlexGrid;

/// Paints the border and the cells that are on view, with the control's top-left corner at the painter's origin.
void paintGrid(QPainter& painter, const FlexGrid& grid);

} // namespace qpx::grid
