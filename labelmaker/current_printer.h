#pragma once

#include "platform/printing/printer.h"

namespace qpx::labelmaker {

/// The printer of this library's label jobs, printer choices and drawing calls, which every LabelMaker shares. It
/// starts as the default printer, and what another component chooses never changes it.
const std::shared_ptr<printing::Printer>& currentPrinter();

} // namespace qpx::labelmaker
