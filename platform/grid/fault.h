/*
 * Names the grid's error numbers and declares the function that makes an Error of one; Axis is
 * given three, so rows and columns can report different faults.
 */
#pragma once

#include "platform/automation/error.h"

namespace qpx::grid {

/// The grid's own error numbers.
enum class Fault : std::int32_t {
    RemovingFixedRow = 30000,
    AddingFixedRow = 30001,
    NoSuchRow = 30002,
    NoSuchAlignmentColumn = 30004,
    BadAlignment = 30005,
    BadRow = 30009,
    BadCol = 30010,
    BadRowHeight = 30013,
    BadColWidth = 30014,
    RemovingLastRow = 30015,
    TooManyFixedRows = 30016,
    TooManyFixedCols = 30017,
};

Error errorFor(Fault fault);

} // namespace qpx::grid
