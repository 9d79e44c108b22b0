#pragma once

#include "reportdesigner/calculated/calculation.h"

// Adding and editing calculated fields. A drop only leaves a request: its wizard opens on the timer's next tick, when
// the design surface has finished with the drop.

namespace qpx::reportdesigner {

/// The kind that this entry of the field list stands for, or a null pointer.
const Calculation* calculationOfEntry(std::string_view entry);
/// The kind of the field that has this name, or a null pointer.
const Calculation* calculationOfField(std::string_view name);

/// Takes the dropped entry out again, and leaves a request unless it was dropped where it does not belong.
void requestWizard(Workspace& workspace, const Calculation& calculation, const Placed& dropped);

/// Serves one request, unless a wizard is running.
void tmrWizard_Timer(Workspace& workspace);

/// Offers to edit a calculated field that is selected alone.
void ARDesigner_SelectionChange(Workspace& workspace);

/// Gives a field what is selected in its kind's hidden wizard. If nothing is, that is the invalid-call error.
void updateFromWizard(Workspace& workspace, const Calculation& calculation, const std::string& sSection,
                      const std::string& sFieldName);

} // namespace qpx::reportdesigner
