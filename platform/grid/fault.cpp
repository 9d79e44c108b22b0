/*
 * Builds the grid's errors from a fault's number, a fixed source name and a text. The error is
 * returned rather than thrown, so callers write the throw themselves, as Axis does.
 */
#include "platform/grid/fault.h"

namespace qpx::grid {
namespace {

// A new enumerator needs its case here, or its error carries an empty description. The texts are
// literals, so the pointer stays valid.
const char* descriptionOf(Fault fault)
{
    switch (fault) {
    case Fault::RemovingFixedRow: return "Cannot do a RemoveItem on a fixed row";
    case Fault::AddingFixedRow: return "Cannot do an AddItem on a fixed row";
    case Fault::NoSuchRow: return "Grid does not contain that row";
    case Fault::NoSuchAlignmentColumn: return "Invalid column number for alignment";
    case Fault::BadAlignment: return "Invalid alignment value";
    case Fault::BadRow: return "Invalid row value";
    case Fault::BadCol: return "Invalid column value";
    case Fault::BadRowHeight: return "Invalid row height";
    case Fault::BadColWidth: return "Invalid column width";
    case Fault::RemovingLastRow: return "Cannot remove the last non-fixed row";
    case Fault::TooManyFixedRows: return "FixedRows must be less than Rows";
    case Fault::TooManyFixedCols: return "FixedCols must be less than Cols";
    }
    return "";
}

} // namespace

Error errorFor(Fault fault)
{
    return {static_cast<std::int32_t>(fault), "MSFlexGrid", descriptionOf(fault)};
}

} // namespace qpx::grid
