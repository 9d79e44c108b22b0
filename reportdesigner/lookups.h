#pragma once

#include "reportdesigner/workspace.h"

// The designer's calls to the server. Each leaves the call object on the page that it used.

namespace qpx::reportdesigner {

/// Tells the server what a field list is wanted for.
enum class FieldListUse : std::int16_t { Export = 0, Design = 1 };

/// The view's fields, as the columns of a recordset.
data::RecordsetPtr loadFieldList(const Workspace& workspace, FieldListUse use);

/// The XML text that describes the view's columns.
Variant loadViewColumns(const Workspace& workspace);

/// The record of the saved template, which has no row if there is none. The server may change both identifiers.
data::RecordsetPtr loadTemplateRecord(Workspace& workspace, std::string& UserID);

} // namespace qpx::reportdesigner
