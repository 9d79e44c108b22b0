#pragma once

#include "platform/grid/flex_grid.h"
#include "platform/grid/qt/gesture.h"

class QMimeData;

// Drags are followed here while they stay in their own window. Data that leaves it is handed over to the desktop.

namespace qpx::grid {

/// Drags the grid itself, as a control.
std::shared_ptr<Gesture> dragControl(View& source);

/// Asks the grid for data and drags that. Null if its handlers allow no effect.
std::shared_ptr<Gesture> dragData(View& source);

/// Raise the target's OLEDragOver or OLEDragDrop, and give the one effect that it settles on.
std::int32_t carryDataOver(View& target, FlexGrid::Data data, std::int32_t allowed, Mouse mouse, DragState state);
std::int32_t dropData(View& target, FlexGrid::Data data, std::int32_t allowed, Mouse mouse);

FlexGrid::Data toDataObject(const QMimeData& mime);

} // namespace qpx::grid
