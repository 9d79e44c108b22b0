#pragma once

#include "platform/printing/job_settings.h"

// Both dialogs are modal. They start from `settings`, and return whether the user confirmed: only then do they change
// them. Without any printer they are the printer error.

namespace qpx::printing {

/// Asks for the printer and the number of copies.
bool showPrintDialog(JobSettings& settings);

/// Asks for the printer, the paper and the orientation.
bool showSetupDialog(JobSettings& settings);

} // namespace qpx::printing
