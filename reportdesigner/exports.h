#pragma once

#include "platform/xml/document.h"
#include "reportdesigner/workspace.h"

// The two things that the page stores for a template.

namespace qpx::reportdesigner {

/// Finishes the layout for running, and returns it as the column `Template` of one pending row.
/// A report whose template equation has lost an operand is refused, since it could not run.
data::RecordsetPtr exportTemplate(Workspace& workspace);

/// Lists the fields of the view that the template uses. Before there is a template, says so and returns no document.
xml::DocumentPtr exportFieldsXML(Workspace& workspace);

} // namespace qpx::reportdesigner
