#pragma once

#include "reportdesigner/workspace.h"

namespace qpx::reportdesigner {

/// Opens the saved template, or for the identifier 0 a new one of the kind. What was open is dropped.
void initDesigner(Workspace& workspace, std::int16_t templateID, const std::string& reportTypeCode,
                  const std::string& viewName, std::string& UserID);
void setBooleanValues(Workspace& workspace);
void setDesignerToolbars(Workspace& workspace);

/// Puts the picture that the page has left in the temporary folder behind a form.
void LoadImage(Workspace& workspace);

/// Answers the design surface's own open and save commands: both are the page's business.
void ARDesigner_FileAction(Workspace& workspace, reportkit::Command command);

} // namespace qpx::reportdesigner
