#pragma once

#include "platform/printing/printer.h"

namespace qpx::imaging {

/// The printer that the control's set-up and its printer selection choose, and on which it prints page images. It
/// starts as the default printer, and what another component chooses never changes it.
printing::Printer& currentPrinter();

} // namespace qpx::imaging
